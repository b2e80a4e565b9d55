#pragma once
// Where Mimble's windows go on the desktop: the pet's first place, its place kept on the
// screen after a move, a resize or a change of monitors, a resize that keeps one point of the
// window still, and the dashboard beside the pet. Pure: each platform hands in its monitors
// and windows in its own desktop coordinates (one unit for all of them, y down) and applies
// the result.
#include <optional>
#include <span>
#include <string>

#include "core/app/app.h"

namespace mimble {

struct DesktopRect {
  long x = 0;
  long y = 0;
  long width = 0;
  long height = 0;
  friend bool operator==(const DesktopRect&, const DesktopRect&) = default;
};

struct DesktopMonitor {
  DesktopRect geometry;
  DesktopRect work_area;  // without the panels and docks; the geometry when the system says none
  bool primary = false;
};

// How far in from the work area's edges the pet starts, in the same units.
inline constexpr long kFirstPlaceMargin = 24;
// The gap between the pet and the dashboard opened beside it.
inline constexpr long kBesideGap = 16;

// The index of the monitor `window` lies on: the one it overlaps most; when it overlaps none
// (its monitor is gone), the nearest one. `monitors` must not be empty.
std::size_t monitor_of(const DesktopRect& window, std::span<const DesktopMonitor> monitors);

// `window` moved the least that puts it wholly inside `area`. One larger than the area keeps
// its top-left corner in the area's, so the part to grab stays reachable. The size is kept.
DesktopRect moved_inside(const DesktopRect& window, const DesktopRect& area);

// `window` moved inside the work area of its monitor (monitor_of); unchanged without monitors.
DesktopRect kept_on_screen(const DesktopRect& window, std::span<const DesktopMonitor> monitors);

// `window` at the new size with the point at fractions (`fx`, `fy`) of it (0 the left or top
// edge, 1 the right or bottom) where it was. Fractions outside 0 to 1 are taken at the edge.
DesktopRect resized_about(const DesktopRect& window, long width, long height, double fx, double fy);

// The pet's place when nothing says otherwise: the bottom-right corner of the primary
// monitor's work area (the first monitor's without a primary), kFirstPlaceMargin in; the
// window is kept inside the area all the same.
DesktopRect first_place(long width, long height, std::span<const DesktopMonitor> monitors);

// A window of `width` × `height` beside `owner`, on the owner's monitor: to its right, else to
// its left, else below, else above, kBesideGap away, the first place that lies wholly inside
// the work area. Where none has room, the first side with room for the window shrunk, no
// smaller than `min_width` × `min_height`; where none has even that, the place inside the
// work area that covers the least of the owner. A window larger than the work area is first
// shrunk to it. The size of the result is the size to give the window.
DesktopRect placed_beside(const DesktopRect& owner, long width, long height, long min_width, long min_height,
                          std::span<const DesktopMonitor> monitors);
// The same, never shrunk below the given size.
inline DesktopRect placed_beside(const DesktopRect& owner, long width, long height,
                                 std::span<const DesktopMonitor> monitors) {
  return placed_beside(owner, width, height, width, height, monitors);
}

// The monitor a new window opens on, which also sets its scale and the room it has: the pet's
// for a window placed beside the pet, otherwise the primary one (the first without one). None
// without monitors.
std::optional<std::size_t> opening_monitor(Placement placement, const std::optional<DesktopRect>& pet,
                                           std::span<const DesktopMonitor> monitors);

// The outer frame of a new window of `width` × `height` (its minimum `min_width` ×
// `min_height`): the pet's corner, beside the pet (placed_beside), or centred on the primary
// monitor's work area when there is no pet to go beside.
DesktopRect opening_frame(Placement placement, long width, long height, long min_width, long min_height,
                          const std::optional<DesktopRect>& pet, std::span<const DesktopMonitor> monitors);

// A text that names the arrangement of the monitors (each one's geometry and which is
// primary), the same whatever order they are listed in. Positions are remembered per
// arrangement, so a laptop's place on its own screen and at its desk are both kept.
std::string monitor_arrangement(std::span<const DesktopMonitor> monitors);

}  // namespace mimble
