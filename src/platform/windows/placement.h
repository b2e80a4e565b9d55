#pragma once
// Where a new window goes and how logical sizes become physical ones. Pure.
#include <windows.h>

namespace mimble::windows_shell {

inline constexpr UINT kBaseDpi = 96;

// Logical (device-independent) pixels to physical ones at `dpi`, rounded to the nearest.
int to_physical(double logical, UINT dpi);

// A window of `size` centred in `area` (a monitor's work area); one larger than the area is
// kept at its top-left corner so its title bar stays reachable.
RECT centred_in(const RECT& area, SIZE size);

}  // namespace mimble::windows_shell
