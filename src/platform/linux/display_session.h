#pragma once
// Which desktop session Mimble runs in, and what that asks of it. In a Wayland session GTK
// would pick its Wayland backend, where a window cannot keep itself above others, place itself
// or let the pointer through; on the session's X server (XWayland) the compositor treats it as
// on any X11 desktop. So in a Wayland session the windows go to XWayland, unless the user chose
// a backend. Pure.
#include <optional>
#include <string>

namespace mimble::gtk {

struct SessionEnvironment {
  const char* wayland_display = nullptr;  // WAYLAND_DISPLAY
  const char* session_type = nullptr;     // XDG_SESSION_TYPE
  const char* gdk_backend = nullptr;      // GDK_BACKEND: the user's choice, if set
};

struct DisplayChoice {
  bool wayland_session = false;
  // The GDK backend to ask for before GTK opens the display; nothing: GTK's own choice (or
  // the user's).
  std::optional<std::string> gdk_backend;
};

DisplayChoice choose_display(const SessionEnvironment& environment);

// The one line said, and exit code 1, when a Wayland session has no X server to reach.
inline constexpr const char* kNeedsXWayland =
    "Mimble needs XWayland on Wayland desktops, and no X server can be reached";

}  // namespace mimble::gtk
