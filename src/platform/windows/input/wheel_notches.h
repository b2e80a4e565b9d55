#pragma once
// Whole notches of a wheel turn, from the delta the mouse hook reports: WHEEL_DELTA (120) per
// notch. A step of a high-resolution wheel smaller than a notch counts as none, and a larger
// one as the notches it holds, truncated toward zero. Pure; no Windows headers, so the rule is
// checked on any machine.
namespace mimble::win32 {

inline constexpr long kWheelDelta = 120;  // WHEEL_DELTA

constexpr long wheel_notches(long delta) { return delta / kWheelDelta; }

}  // namespace mimble::win32
