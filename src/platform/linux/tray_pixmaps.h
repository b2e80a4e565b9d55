#pragma once
// The application icon's images as a StatusNotifierItem carries them: an array of
// (width, height, ARGB32 pixels in network byte order), the type "a(iiay)".
#include <glib.h>

#include "platform/linux/app_icon.h"

namespace mimble::gtk {

// Every image of `icon`, in its order; the caller owns the reference (it is not floating).
GVariant* tray_pixmaps(const AppIcon& icon);

// No image: a floating empty array, for the pixmaps the item never sets.
GVariant* no_tray_pixmaps();

}  // namespace mimble::gtk
