#pragma once
// Where the virtual screen's origin lies: the top-left corner of the primary monitor. Pointer
// positions and window positions both count from it, so the listener and the windows must
// pick it by this one rule from the same list, or the pet looks a monitor's width away from
// the pointer.
#include <span>

namespace mimble {

struct MonitorArea {
  long x = 0;  // physical pixels of the display server's root coordinates
  long y = 0;
  long width = 0;
  long height = 0;
  bool primary = false;
  // Whether a connected output shows this area. The display server may also list areas that
  // nothing shows (user-defined monitors without outputs); the toolkit leaves those out of
  // its monitors, and so does this rule.
  bool has_output = true;
};

struct ScreenPoint {
  long x = 0;
  long y = 0;
  friend bool operator==(const ScreenPoint&, const ScreenPoint&) = default;
};

// The top-left corner of the first primary monitor that an output shows; without one, of the
// first monitor an output shows; without any, the root's own origin (0, 0).
ScreenPoint virtual_screen_origin(std::span<const MonitorArea> monitors);

}  // namespace mimble
