#include "platform/linux/data_folder.h"

#include <glib.h>

#include "platform/linux/handle.h"

namespace mimble::gtk {

std::string data_folder() {
  const GCharPtr folder(g_build_filename(g_get_user_data_dir(), "mimble", nullptr));
  return folder.get();
}

}  // namespace mimble::gtk
