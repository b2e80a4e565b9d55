#include "platform/linux/display_session.h"

#include <string_view>

namespace mimble::gtk {
namespace {

bool set(const char* value) { return value && *value; }

}  // namespace

DisplayChoice choose_display(const SessionEnvironment& environment) {
  DisplayChoice choice;
  choice.wayland_session =
      set(environment.wayland_display) ||
      (set(environment.session_type) && std::string_view(environment.session_type) == "wayland");
  if (choice.wayland_session && !set(environment.gdk_backend)) {
    choice.gdk_backend = environment.layer_shell ? kWaylandBackend : kX11Backend;
  }
  return choice;
}

}  // namespace mimble::gtk
