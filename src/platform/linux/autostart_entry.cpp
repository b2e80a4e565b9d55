#include "platform/linux/autostart_entry.h"

#include <glib.h>

#include "core/app/app.h"
#include "platform/linux/handle.h"

namespace mimble::gtk {
namespace {

using KeyFile = Handle<GKeyFile, g_key_file_unref>;
constexpr const char* kGroup = G_KEY_FILE_DESKTOP_GROUP;

}  // namespace

std::string autostart_file_name() { return std::string(kApp.identifier) + ".desktop"; }

Result<std::string> exec_argument(std::string_view program) {
  if (program.empty() || program.front() != '/') return fail("the program's path is not absolute");
  if (!g_utf8_validate(program.data(), static_cast<gssize>(program.size()), nullptr)) {
    return fail("the program's path is not UTF-8, which a launcher entry must be");
  }
  std::string quoted = "\"";
  for (const char c : program) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7f) return fail("the program's path holds a control character");
    if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
    quoted += c;
    if (c == '%') quoted += '%';
  }
  quoted += '"';
  return quoted;
}

Result<std::string> autostart_entry(std::string_view program) {
  // GLib, which GNOME's session and many launchers use, looks for the program before it turns
  // "%%" back into "%": an entry for such a path is correct and still never starts.
  if (program.find('%') != std::string_view::npos) {
    return fail("the program's path holds a \"%\", which desktops do not start at sign-in");
  }
  auto exec = exec_argument(program);
  if (!exec) return exec.failure();
  const KeyFile file(g_key_file_new());
  const std::string name(kApp.product_name);
  const std::string icon(kApp.identifier);
  g_key_file_set_string(file.get(), kGroup, G_KEY_FILE_DESKTOP_KEY_TYPE, G_KEY_FILE_DESKTOP_TYPE_APPLICATION);
  g_key_file_set_string(file.get(), kGroup, G_KEY_FILE_DESKTOP_KEY_NAME, name.c_str());
  g_key_file_set_string(file.get(), kGroup, G_KEY_FILE_DESKTOP_KEY_COMMENT, "Starts Mimble when you sign in");
  // The key file escapes the backslashes of the quoted argument once more, as the format
  // asks of every string value.
  g_key_file_set_string(file.get(), kGroup, G_KEY_FILE_DESKTOP_KEY_EXEC, exec->c_str());
  g_key_file_set_string(file.get(), kGroup, G_KEY_FILE_DESKTOP_KEY_ICON, icon.c_str());
  g_key_file_set_boolean(file.get(), kGroup, G_KEY_FILE_DESKTOP_KEY_TERMINAL, FALSE);
  g_key_file_set_boolean(file.get(), kGroup, "X-GNOME-Autostart-enabled", TRUE);
  gsize length = 0;
  const GCharPtr text(g_key_file_to_data(file.get(), &length, nullptr));
  if (!text) return fail("the launcher entry cannot be written");
  return std::string(text.get(), length);
}

bool autostart_entry_enabled(std::string_view text) {
  const KeyFile file(g_key_file_new());
  if (!g_key_file_load_from_data(file.get(), text.data(), text.size(), G_KEY_FILE_NONE, nullptr) ||
      !g_key_file_has_group(file.get(), kGroup)) {
    return false;
  }
  // A missing or unreadable key keeps its default: not hidden, switched on.
  const auto flag = [&file](const char* key, bool otherwise) {
    GError* error = nullptr;
    const gboolean value = g_key_file_get_boolean(file.get(), kGroup, key, &error);
    if (error) {
      g_error_free(error);
      return otherwise;
    }
    return value != FALSE;
  };
  return !flag(G_KEY_FILE_DESKTOP_KEY_HIDDEN, false) && flag("X-GNOME-Autostart-enabled", true);
}

}  // namespace mimble::gtk
