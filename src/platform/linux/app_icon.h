#pragma once
// The application icon in its sizes, embedded in the program (a GResource compiled from
// icons/*.png at build time). When the build had no icon images, a themed icon name stands in.
#include <gdk-pixbuf/gdk-pixbuf.h>

#include <string>
#include <vector>

#include "platform/linux/handle.h"

namespace mimble::gtk {

// A themed icon present in every desktop icon theme, used while no icon images exist.
inline constexpr const char* kFallbackIconName = "face-smile";

struct AppIcon {
  std::vector<GRef<GdkPixbuf>> images;  // smallest first; empty: use kFallbackIconName
};

AppIcon load_app_icon();

}  // namespace mimble::gtk
