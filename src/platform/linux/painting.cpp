#include "platform/linux/painting.h"

#include <glib.h>

#include <system_error>

namespace mimble::gtk {

bool has_render_node(const std::filesystem::path& dri_dir) {
  std::error_code error;
  for (std::filesystem::directory_iterator it(dri_dir, error), end; !error && it != end;
       it.increment(error)) {
    if (it->path().filename().string().starts_with("renderD")) return true;
  }
  return false;
}

void choose_painting() {
  // WebKit's web processes read this when they start; an existing value is the user's choice.
  if (!has_render_node("/dev/dri")) g_setenv("WEBKIT_SKIA_ENABLE_CPU_RENDERING", "1", FALSE);
}

}  // namespace mimble::gtk
