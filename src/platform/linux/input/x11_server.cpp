#include "platform/linux/input/x11_server.h"

#include <X11/XKBlib.h>
#include <X11/extensions/Xrandr.h>

namespace mimble::gtk {

std::optional<int> select_keyboard_events(Display* display, unsigned long events) {
  int event = 0;
  int error = 0;
  int major = XkbMajorVersion;
  int minor = XkbMinorVersion;
  int opcode = 0;
  if (!XkbQueryExtension(display, &opcode, &event, &error, &major, &minor)) return std::nullopt;
  XkbSelectEvents(display, XkbUseCoreKbd, events, events);
  return event;
}

std::optional<int> select_screen_changes(Display* display) {
  int event = 0;
  int error = 0;
  if (!XRRQueryExtension(display, &event, &error)) return std::nullopt;
  XRRSelectInput(display, DefaultRootWindow(display),
                 RRScreenChangeNotifyMask | RRCrtcChangeNotifyMask | RROutputChangeNotifyMask);
  return event;
}

bool screen_changed(int randr_event_base, XEvent& event) {
  if (event.type == randr_event_base + RRScreenChangeNotify) {
    XRRUpdateConfiguration(&event);
    return true;
  }
  return event.type == randr_event_base + RRNotify;
}

std::optional<ScreenPoint> server_pointer(Display* display) {
  Window root = 0;
  Window child = 0;
  int x = 0;
  int y = 0;
  int window_x = 0;
  int window_y = 0;
  unsigned mask = 0;
  if (!XQueryPointer(display, DefaultRootWindow(display), &root, &child, &x, &y, &window_x, &window_y, &mask)) {
    return std::nullopt;
  }
  return ScreenPoint{x, y};
}

}  // namespace mimble::gtk
