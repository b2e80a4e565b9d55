#include "platform/linux/tray_pixmaps.h"

#include <vector>

namespace mimble::gtk {

GVariant* tray_pixmaps(const AppIcon& icon) {
  GVariantBuilder builder;
  g_variant_builder_init(&builder, G_VARIANT_TYPE("a(iiay)"));
  for (const auto& image : icon.images) {
    GRef<GdkPixbuf> rgba = GRef<GdkPixbuf>::adopt(gdk_pixbuf_add_alpha(image.get(), FALSE, 0, 0, 0));
    if (!rgba) continue;
    const int width = gdk_pixbuf_get_width(rgba.get());
    const int height = gdk_pixbuf_get_height(rgba.get());
    const int stride = gdk_pixbuf_get_rowstride(rgba.get());
    const guchar* pixels = gdk_pixbuf_read_pixels(rgba.get());
    std::vector<guchar> argb(static_cast<size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
      const guchar* row = pixels + static_cast<ptrdiff_t>(y) * stride;
      for (int x = 0; x < width; ++x) {
        guchar* out = &argb[(static_cast<size_t>(y) * width + x) * 4];
        out[0] = row[x * 4 + 3];
        out[1] = row[x * 4 + 0];
        out[2] = row[x * 4 + 1];
        out[3] = row[x * 4 + 2];
      }
    }
    GVariant* bytes = g_variant_new_fixed_array(G_VARIANT_TYPE_BYTE, argb.data(), argb.size(), 1);
    g_variant_builder_add(&builder, "(ii@ay)", width, height, bytes);
  }
  return g_variant_ref_sink(g_variant_builder_end(&builder));
}

GVariant* no_tray_pixmaps() { return g_variant_new_array(G_VARIANT_TYPE("(iiay)"), nullptr, 0); }

}  // namespace mimble::gtk
