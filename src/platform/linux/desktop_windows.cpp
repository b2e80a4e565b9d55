#include "platform/linux/desktop_windows.h"

#include <X11/Xatom.h>

#include <algorithm>

#include "platform/linux/x11_property.h"

namespace mimble::gtk {
namespace {

bool holds(std::span<const unsigned long> atoms, Atom atom) { return std::ranges::find(atoms, atom) != atoms.end(); }

::Window root_of(GdkDisplay* display) { return DefaultRootWindow(gdk_x11_display_get_xdisplay(display)); }

}  // namespace

DesktopAtoms DesktopAtoms::of(GdkDisplay* display) {
  const auto atom = [display](const char* name) { return gdk_x11_get_xatom_by_name_for_display(display, name); };
  return {atom("_NET_ACTIVE_WINDOW"),    atom("_NET_CLIENT_LIST_STACKING"),   atom("_NET_WM_STATE"),
          atom("_NET_WM_STATE_FULLSCREEN"), atom("_NET_WM_STATE_HIDDEN"),     atom("_NET_WM_WINDOW_TYPE"),
          atom("_NET_WM_WINDOW_TYPE_DESKTOP"), atom("_NET_WM_WINDOW_TYPE_DOCK")};
}

ClientWindow client_window(const DesktopRect& frame, bool viewable, std::span<const unsigned long> states,
                           std::span<const unsigned long> types, const DesktopAtoms& atoms) {
  return {frame, viewable && !holds(states, atoms.wm_state_hidden), holds(states, atoms.wm_state_fullscreen),
          holds(types, atoms.wm_window_type_desktop) || holds(types, atoms.wm_window_type_dock)};
}

std::optional<StackedWindow> active_program(const std::optional<ClientWindow>& active) {
  if (!active || !active->shown || active->desktop) return std::nullopt;
  return StackedWindow{active->frame, active->full_screen, false};
}

std::vector<::Window> read_stacking(GdkDisplay* display, const DesktopAtoms& atoms) {
  return read_long_property(display, root_of(display), atoms.client_list_stacking, XA_WINDOW)
      .value_or(std::vector<::Window>{});
}

std::optional<::Window> read_active_window(GdkDisplay* display, const DesktopAtoms& atoms) {
  const auto active = read_long_property(display, root_of(display), atoms.active_window, XA_WINDOW);
  if (!active || active->empty() || active->front() == None) return std::nullopt;
  return active->front();
}

std::optional<ClientWindow> read_client_window(GdkDisplay* display, ::Window window, const DesktopAtoms& atoms) {
  Display* x = gdk_x11_display_get_xdisplay(display);
  XWindowAttributes attributes{};
  int root_x = 0;
  int root_y = 0;
  ::Window child = None;
  gdk_x11_display_error_trap_push(display);
  const bool read = XGetWindowAttributes(x, window, &attributes) != 0 &&
                    XTranslateCoordinates(x, window, attributes.root, 0, 0, &root_x, &root_y, &child) != 0;
  if (gdk_x11_display_error_trap_pop(display) != 0 || !read) return std::nullopt;
  // A window without these properties has no such states or types.
  const auto states = read_long_property(display, window, atoms.wm_state, XA_ATOM).value_or(std::vector<unsigned long>{});
  const auto types =
      read_long_property(display, window, atoms.wm_window_type, XA_ATOM).value_or(std::vector<unsigned long>{});
  return client_window({root_x, root_y, attributes.width, attributes.height}, attributes.map_state == IsViewable,
                       states, types, atoms);
}

}  // namespace mimble::gtk
