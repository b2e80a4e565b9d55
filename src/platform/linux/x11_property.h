#pragma once
// A window property of another X client, read as what it must be. Any client may set any
// property on its own windows, and on the root window, with any type, format and length:
// what comes back is used only when it is of the type asked for, in 32-bit items, and came
// whole. UI thread (GDK's connection).
#include <X11/Xlib.h>
#include <gdk/gdkx.h>

#include <optional>
#include <vector>

namespace mimble::gtk {

// At most this many items are read: a list of windows longer than that is no desktop's.
inline constexpr long kMostPropertyItems = 1 << 16;

// A property as the server handed it back (XGetWindowProperty).
struct PropertyReply {
  Atom type = None;  // None: the window has no such property
  int format = 0;    // 8, 16 or 32
  unsigned long items = 0;
  unsigned long bytes_after = 0;        // what did not fit into the reply
  const unsigned char* data = nullptr;  // format 32: `items` longs
};

// The items (windows, atoms, cardinals) of a property of `type` in format 32 that came whole;
// nothing otherwise. Pure.
std::optional<std::vector<unsigned long>> long_items(const PropertyReply& reply, Atom type);

// Reads `property` of `window` with X errors trapped (the window may be gone meanwhile):
// long_items of what came, nothing when it could not be read.
std::optional<std::vector<unsigned long>> read_long_property(GdkDisplay* display, ::Window window, Atom property,
                                                             Atom type);

}  // namespace mimble::gtk
