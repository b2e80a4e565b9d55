#include "platform/linux/x11_property.h"

#include "platform/linux/handle.h"

namespace mimble::gtk {

std::optional<std::vector<unsigned long>> long_items(const PropertyReply& reply, Atom type) {
  if (reply.type != type || reply.format != 32 || reply.bytes_after != 0) return std::nullopt;
  if (reply.items > static_cast<unsigned long>(kMostPropertyItems)) return std::nullopt;
  if (reply.items > 0 && !reply.data) return std::nullopt;
  // Xlib hands format-32 items over as longs, whatever the size of a long.
  const auto* items = reinterpret_cast<const unsigned long*>(reply.data);
  return std::vector<unsigned long>(items, items + reply.items);
}

std::optional<std::vector<unsigned long>> read_long_property(GdkDisplay* display, ::Window window, Atom property,
                                                             Atom type) {
  Display* x = gdk_x11_display_get_xdisplay(display);
  PropertyReply reply;
  unsigned char* data = nullptr;
  gdk_x11_display_error_trap_push(display);
  const int status = XGetWindowProperty(x, window, property, 0, kMostPropertyItems, False, type, &reply.type,
                                        &reply.format, &reply.items, &reply.bytes_after, &data);
  const bool failed = gdk_x11_display_error_trap_pop(display) != 0 || status != Success;
  const Handle<unsigned char, XFree> owned(data);
  if (failed) return std::nullopt;
  reply.data = owned.get();
  return long_items(reply, type);
}

}  // namespace mimble::gtk
