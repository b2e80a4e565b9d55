#pragma once
// The X server's monitors as RandR lists them, read the way the toolkit reads them, and the
// virtual screen's origin chosen from them by the core's one rule. The input listener and the
// windows both call this on their own connections, so pointer and window positions count
// from the same corner; each re-reads it when RandR reports a change.
#include <X11/Xlib.h>

#include <vector>

#include "core/input/monitor_origin.h"

namespace mimble::gtk {

// Every monitor of the default screen, each marked whether a connected output shows it.
// Empty when the server has no RandR 1.5 monitor list.
std::vector<MonitorArea> read_monitors(Display* display);

// virtual_screen_origin(read_monitors(display)), in physical pixels of root coordinates.
ScreenPoint x11_screen_origin(Display* display);

}  // namespace mimble::gtk
