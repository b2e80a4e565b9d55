#pragma once
// Where a new window goes, how big it may be there, and how logical sizes become physical
// ones. Pure. Rectangles are in physical pixels of the virtual screen, the coordinates
// SetWindowPos and GetWindowRect use; the rules themselves are the core's (core/app/placement.h).
#include <windows.h>

#include <optional>
#include <span>

#include "core/app/app.h"
#include "core/app/placement.h"

namespace mimble::windows_shell {

inline constexpr UINT kBaseDpi = 96;

// Logical (device-independent) pixels to physical ones at `dpi`, rounded to the nearest.
int to_physical(double logical, UINT dpi);

DesktopRect desktop_rect(const RECT& rect);
RECT win32_rect(const DesktopRect& rect);

// The monitor a new window opens on, which also sets its scale and the room it has: the
// pet's for a window placed beside it, otherwise the primary one (the first without one).
// None without monitors.
std::optional<std::size_t> opening_monitor(Placement placement, const std::optional<DesktopRect>& pet,
                                           std::span<const DesktopMonitor> monitors);

// An inner size shrunk where the window, `frame` added around it, would not fit in `area`;
// never below one pixel.
SIZE fitted_inner(SIZE inner, SIZE frame, const DesktopRect& area);

// The outer frame of a new window of `width` × `height`: the pet's corner, beside the pet
// (narrowed to the room there, down to `least`), or centred on the primary monitor's work
// area when there is no pet to go beside.
DesktopRect opening_frame(Placement placement, long width, long height, SIZE least,
                          const std::optional<DesktopRect>& pet, std::span<const DesktopMonitor> monitors);

}  // namespace mimble::windows_shell
