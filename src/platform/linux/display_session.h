#pragma once
// Which desktop session Mimble runs in, and what that asks of it. In a Wayland session whose
// compositor offers layer surfaces (KDE Plasma, the wlroots compositors) the windows use GTK's
// Wayland backend and the pet is a layer surface above every window. Elsewhere (GNOME) an
// ordinary Wayland window could not keep itself above others, place itself or let the pointer
// through, while on the session's X server (XWayland) the compositor treats it as on any X11
// desktop: there the windows go to XWayland. A backend the user chose stands. Pure.
#include <optional>
#include <string>

namespace mimble::gtk {

struct SessionEnvironment {
  const char* wayland_display = nullptr;  // WAYLAND_DISPLAY
  const char* session_type = nullptr;     // XDG_SESSION_TYPE
  const char* gdk_backend = nullptr;      // GDK_BACKEND: the user's choice, if set
  bool layer_shell = false;               // the compositor offers layer surfaces
};

struct DisplayChoice {
  bool wayland_session = false;
  // The GDK backend to ask for before GTK opens the display; nothing: GTK's own choice (or
  // the user's).
  std::optional<std::string> gdk_backend;
};

DisplayChoice choose_display(const SessionEnvironment& environment);

inline constexpr const char* kWaylandBackend = "wayland";
inline constexpr const char* kX11Backend = "x11";

// The one line said, and exit code 1, when a Wayland session has no X server to reach and
// no layer surfaces to show the pet on.
inline constexpr const char* kNeedsXWayland =
    "Mimble needs XWayland on Wayland desktops, and no X server can be reached";

}  // namespace mimble::gtk
