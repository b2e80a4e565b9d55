#include "platform/linux/session_bus.h"

#include <glib.h>
#include <sys/stat.h>

namespace mimble::gtk {

// GLib refuses an address of a transport it does not know, without starting anything.
constexpr const char* kNoBus = "disabled:";

std::optional<std::string> session_bus_override(const char* address, const char* runtime_dir) {
  if (address && *address) return std::nullopt;
  if (runtime_dir && *runtime_dir) {
    struct stat info {};
    const std::string socket = std::string(runtime_dir) + "/bus";
    if (stat(socket.c_str(), &info) == 0 && S_ISSOCK(info.st_mode)) return std::nullopt;
  }
  return std::string(kNoBus);
}

void forgo_private_session_bus() {
  const auto address =
      session_bus_override(g_getenv("DBUS_SESSION_BUS_ADDRESS"), g_getenv("XDG_RUNTIME_DIR"));
  if (!address) return;
  g_setenv("DBUS_SESSION_BUS_ADDRESS", address->c_str(), TRUE);
  // The accessibility bridge would look for its own bus the same way.
  g_setenv("NO_AT_BRIDGE", "1", TRUE);
}

}  // namespace mimble::gtk
