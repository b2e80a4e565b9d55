#pragma once
// The display's monitors as GDK lists them, for the placement rules (core/app/placement.h):
// geometry and work area in GDK's logical root coordinates, the ones gtk_window_move takes.
#include <gtk/gtk.h>

#include <string>
#include <vector>

#include "core/app/placement.h"
#include "core/input/monitor_origin.h"

namespace mimble::gtk {

std::vector<DesktopMonitor> desktop_monitors(GdkDisplay* display);

// The same monitors in physical pixels of the root window, as the X server counts them.
std::vector<DesktopMonitor> physical_monitors(GdkDisplay* display);

// The arrangement of the monitors in physical pixels, so that a change of the desktop's
// scale alone does not make it another arrangement.
std::string physical_arrangement(GdkDisplay* display);

// The same monitors as the input listener's rules take them (monitor_origin.h): where a
// display server that tells no program the pointer's place (Wayland) has its desktop.
std::vector<MonitorArea> monitor_areas(GdkDisplay* display);

}  // namespace mimble::gtk
