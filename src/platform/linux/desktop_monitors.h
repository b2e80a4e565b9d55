#pragma once
// The display's monitors as GDK lists them, for the placement rules (core/app/placement.h):
// geometry and work area in GDK's logical root coordinates, the ones gtk_window_move takes.
#include <gtk/gtk.h>

#include <string>
#include <vector>

#include "core/app/placement.h"

namespace mimble::gtk {

std::vector<DesktopMonitor> desktop_monitors(GdkDisplay* display);

// The same monitors in physical pixels of the root window, as the X server counts them.
std::vector<DesktopMonitor> physical_monitors(GdkDisplay* display);

// The arrangement of the monitors in physical pixels, so that a change of the desktop's
// scale alone does not make it another arrangement.
std::string physical_arrangement(GdkDisplay* display);

}  // namespace mimble::gtk
