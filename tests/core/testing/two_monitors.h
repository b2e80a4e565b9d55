#pragma once
// The desk the full-screen rules' tables are laid out on, whichever platform reads it: two
// monitors side by side, the first the primary one with a taskbar along its bottom, and the
// pet at home on each.
#include <vector>

#include "core/app/placement.h"

namespace mimble::test {

inline constexpr DesktopRect kFirstMonitor{0, 0, 1920, 1080};
inline constexpr DesktopRect kSecondMonitor{1920, 0, 1280, 1024};
inline const std::vector<DesktopMonitor> kTwoMonitors = {
    {kFirstMonitor, {0, 0, 1920, 1040}, true},
    {kSecondMonitor, kSecondMonitor, false},
};
inline constexpr DesktopRect kPetOnFirst{1534, 694, 362, 322};
inline constexpr DesktopRect kPetOnSecond{2600, 400, 362, 322};

}  // namespace mimble::test
