#pragma once
// The window manager's client windows as the full-screen rules (core/app/full_screen.h) take
// them, read from the EWMH properties it keeps: the stacking order of its windows
// (_NET_CLIENT_LIST_STACKING), the active one (_NET_ACTIVE_WINDOW), and of each its state
// (_NET_WM_STATE: full screen, minimised), its type (_NET_WM_WINDOW_TYPE) and its place in
// root coordinates, in the X server's pixels. Every value is another client's and is read
// defensively (x11_property.h); a window that has gone meanwhile reads as none. UI thread.
#include <X11/Xlib.h>
#include <gdk/gdkx.h>

#include <optional>
#include <span>
#include <vector>

#include "core/app/full_screen.h"

namespace mimble::gtk {

struct DesktopAtoms {
  Atom active_window;
  Atom client_list_stacking;
  Atom wm_state;
  Atom wm_state_fullscreen;
  Atom wm_state_hidden;
  Atom wm_window_type;
  Atom wm_window_type_desktop;
  Atom wm_window_type_dock;

  static DesktopAtoms of(GdkDisplay* display);
};

// What the rules need of one client window.
struct ClientWindow {
  DesktopRect frame;  // its own area (without the window manager's frame), root coordinates
  bool shown = false;        // viewable and not minimised
  bool full_screen = false;  // _NET_WM_STATE_FULLSCREEN
  bool desktop = false;      // the desktop's background or a panel, never a program's window
  friend bool operator==(const ClientWindow&, const ClientWindow&) = default;
};

// A window at `frame`, viewable or not, with these _NET_WM_STATE and _NET_WM_WINDOW_TYPE
// atoms. Pure.
ClientWindow client_window(const DesktopRect& frame, bool viewable, std::span<const unsigned long> states,
                           std::span<const unsigned long> types, const DesktopAtoms& atoms);

// The active window as full_screen_on_pets_monitor takes it: none when there is none, when it
// is not shown, or when it is the desktop itself (whose window is as large as its monitor).
// Pure.
std::optional<StackedWindow> active_program(const std::optional<ClientWindow>& active);

// The windows from the bottom of the stack up; empty when the window manager lists none.
std::vector<::Window> read_stacking(GdkDisplay* display, const DesktopAtoms& atoms);
// The active window; none when there is none (or no window manager to say).
std::optional<::Window> read_active_window(GdkDisplay* display, const DesktopAtoms& atoms);
// One client window; none when it cannot be read (gone meanwhile, say).
std::optional<ClientWindow> read_client_window(GdkDisplay* display, ::Window window, const DesktopAtoms& atoms);

}  // namespace mimble::gtk
