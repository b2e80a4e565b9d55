#pragma once
// Where the pointer is, in a session that tells no program its global position. The session's
// X server (XWayland) moves its pointer only while it is over one of the server's own windows;
// elsewhere it keeps the last place it saw. So: when the server's pointer moved since it was
// last asked, it is right, and taken; otherwise the device's relative motion carries the last
// known place along, kept within the screen. Pure.
#include <algorithm>
#include <cmath>
#include <optional>
#include <span>

#include "core/input/monitor_origin.h"

namespace mimble::gtk {

// The screen's extent in the X server's root coordinates; right and bottom exclusive.
struct ScreenBounds {
  long left = 0;
  long top = 0;
  long right = 1;
  long bottom = 1;
};

// The smallest rectangle around the monitors an output shows; the root window's own extent
// (`width` x `height` from its corner) when there is none.
inline ScreenBounds screen_bounds(std::span<const MonitorArea> monitors, long width, long height) {
  std::optional<ScreenBounds> around;
  for (const MonitorArea& monitor : monitors) {
    if (!monitor.has_output || monitor.width <= 0 || monitor.height <= 0) continue;
    const ScreenBounds area{monitor.x, monitor.y, monitor.x + monitor.width, monitor.y + monitor.height};
    if (!around) {
      around = area;
      continue;
    }
    around = ScreenBounds{std::min(around->left, area.left), std::min(around->top, area.top),
                          std::max(around->right, area.right), std::max(around->bottom, area.bottom)};
  }
  return around.value_or(ScreenBounds{0, 0, std::max(width, 1L), std::max(height, 1L)});
}

class PointerEstimate {
public:
  // A relative motion of (dx, dy) pixels, with the X server's pointer now (nothing when it
  // does not answer). The position to report, in root coordinates.
  ScreenPoint moved(double dx, double dy, std::optional<ScreenPoint> server, const ScreenBounds& bounds) {
    if (server && server != last_server_) {
      last_server_ = server;
      x_ = static_cast<double>(server->x);
      y_ = static_cast<double>(server->y);
    } else {
      x_ = within(x_ + dx, bounds.left, bounds.right);
      y_ = within(y_ + dy, bounds.top, bounds.bottom);
    }
    return {std::lround(x_), std::lround(y_)};
  }

private:
  // Within [low, high), and at `low` for an empty extent.
  static double within(double value, long low, long high) {
    return std::max(static_cast<double>(low), std::min(value, static_cast<double>(high - 1)));
  }

  std::optional<ScreenPoint> last_server_;
  double x_ = 0;
  double y_ = 0;
};

}  // namespace mimble::gtk
