#include "platform/linux/desktop_monitors.h"

namespace mimble::gtk {
namespace {

DesktopRect desktop_rect(const GdkRectangle& r, long scale = 1) {
  return {r.x * scale, r.y * scale, r.width * scale, r.height * scale};
}

template <typename Read>
std::vector<DesktopMonitor> each_monitor(GdkDisplay* display, Read read) {
  std::vector<DesktopMonitor> monitors;
  const int count = gdk_display_get_n_monitors(display);
  monitors.reserve(static_cast<std::size_t>(std::max(count, 0)));
  for (int i = 0; i < count; ++i) {
    if (GdkMonitor* monitor = gdk_display_get_monitor(display, i)) monitors.push_back(read(monitor));
  }
  return monitors;
}

}  // namespace

std::vector<DesktopMonitor> desktop_monitors(GdkDisplay* display) {
  return each_monitor(display, [](GdkMonitor* monitor) {
    GdkRectangle geometry;
    GdkRectangle work_area;
    gdk_monitor_get_geometry(monitor, &geometry);
    gdk_monitor_get_workarea(monitor, &work_area);
    return DesktopMonitor{desktop_rect(geometry), desktop_rect(work_area), gdk_monitor_is_primary(monitor) != FALSE};
  });
}

std::vector<DesktopMonitor> physical_monitors(GdkDisplay* display) {
  return each_monitor(display, [](GdkMonitor* monitor) {
    GdkRectangle geometry;
    GdkRectangle work_area;
    gdk_monitor_get_geometry(monitor, &geometry);
    gdk_monitor_get_workarea(monitor, &work_area);
    const long scale = gdk_monitor_get_scale_factor(monitor);
    return DesktopMonitor{desktop_rect(geometry, scale), desktop_rect(work_area, scale),
                          gdk_monitor_is_primary(monitor) != FALSE};
  });
}

std::string physical_arrangement(GdkDisplay* display) { return monitor_arrangement(physical_monitors(display)); }

std::vector<MonitorArea> monitor_areas(GdkDisplay* display) {
  std::vector<MonitorArea> areas;
  for (const DesktopMonitor& monitor : physical_monitors(display)) {
    const DesktopRect& g = monitor.geometry;
    areas.push_back({g.x, g.y, g.width, g.height, monitor.primary});
  }
  return areas;
}

}  // namespace mimble::gtk
