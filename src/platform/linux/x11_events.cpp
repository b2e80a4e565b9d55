#include "platform/linux/x11_events.h"

namespace mimble::gtk {

SelectedEvents::SelectedEvents(GdkDisplay* display, ::Window window, long mask) : display_(display), window_(window) {
  Display* x = gdk_x11_display_get_xdisplay(display);
  XWindowAttributes attributes{};
  gdk_x11_display_error_trap_push(display);
  if (XGetWindowAttributes(x, window, &attributes) != 0) {
    before_ = attributes.your_event_mask;
    added_ = (before_ & mask) != mask;
    if (added_) XSelectInput(x, window, before_ | mask);
  }
  gdk_x11_display_error_trap_pop_ignored(display);
}

SelectedEvents::~SelectedEvents() {
  if (!added_) return;
  gdk_x11_display_error_trap_push(display_);
  XSelectInput(gdk_x11_display_get_xdisplay(display_), window_, before_);
  gdk_x11_display_error_trap_pop_ignored(display_);
}

}  // namespace mimble::gtk
