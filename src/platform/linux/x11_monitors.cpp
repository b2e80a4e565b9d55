#include "platform/linux/x11_monitors.h"

#include <X11/extensions/Xrandr.h>

#include "platform/linux/handle.h"

namespace mimble::gtk {

std::vector<MonitorArea> read_monitors(Display* display) {
  std::vector<MonitorArea> areas;
  int event_base = 0;
  int error_base = 0;
  int major = 0;
  int minor = 0;
  if (!XRRQueryExtension(display, &event_base, &error_base) ||
      !XRRQueryVersion(display, &major, &minor) || major < 1 || (major == 1 && minor < 5)) {
    return areas;
  }
  const Window root = DefaultRootWindow(display);
  int count = 0;
  const Handle<XRRMonitorInfo, XRRFreeMonitors> monitors(
      XRRGetMonitors(display, root, True, &count));
  if (!monitors) return areas;
  const Handle<XRRScreenResources, XRRFreeScreenResources> resources(
      XRRGetScreenResourcesCurrent(display, root));
  // The toolkit keeps a monitor only when its first output is a known, connected output:
  // areas defined without outputs, or on an unplugged one, show nothing.
  auto shown = [&](const XRRMonitorInfo& monitor) {
    if (monitor.noutput <= 0 || !monitor.outputs || !resources) return false;
    for (int i = 0; i < resources->noutput; ++i) {
      if (resources->outputs[i] != monitor.outputs[0]) continue;
      const Handle<XRROutputInfo, XRRFreeOutputInfo> output(
          XRRGetOutputInfo(display, resources.get(), monitor.outputs[0]));
      return output && output->connection != RR_Disconnected;
    }
    return false;  // not an output of this screen (asking would raise an X error)
  };
  areas.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    const XRRMonitorInfo& monitor = monitors.get()[i];
    areas.push_back({monitor.x, monitor.y, monitor.width, monitor.height, monitor.primary != 0,
                     shown(monitor)});
  }
  return areas;
}

ScreenPoint x11_screen_origin(Display* display) {
  return virtual_screen_origin(read_monitors(display));
}

}  // namespace mimble::gtk
