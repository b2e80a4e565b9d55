#pragma once
// The desktop's monitors as Windows lists them, for the placement rules: geometry and work
// area in physical pixels of the virtual screen (the program is per-monitor DPI aware), the
// primary one marked. UI thread.
#include <windows.h>

#include <string>
#include <vector>

#include "core/app/placement.h"

namespace mimble::win32 {

std::vector<DesktopMonitor> desktop_monitors();

// The scale of the monitor that shows most of `rect` (the nearest one when none does), in
// dots per inch.
UINT monitor_dpi(const DesktopRect& rect);

}  // namespace mimble::win32
