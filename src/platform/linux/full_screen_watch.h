#pragma once
// Whether a full-screen window covers the pet, and whether the active window is a full-screen
// program on the pet's monitor (core/app/full_screen.h), on the X server: the window manager's
// stacking order and active window (root window properties), the active window's state and
// place, and the pet window's own moves. Everything is read again only when one of those (or
// the monitors) changes, as the X server reports it, never on a timer, and told only when the
// answer changes: the pet runs all day, and an idle desktop costs it nothing. Only X11
// windows are seen: in a Wayland session, the programs on XWayland. UI thread.
#include <gtk/gtk.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/linux/desktop_windows.h"
#include "platform/linux/handle.h"
#include "platform/linux/x11_events.h"

namespace mimble::gtk {

class FullScreenWatch {
public:
  // `pet` is the pet's window, shown or not (yet); `covered` and `active` hear each change.
  // None when the display is not an X server's.
  static std::unique_ptr<FullScreenWatch> create(GtkWindow* pet, std::function<void(bool covered)> covered,
                                                 std::function<void(bool active)> active);
  FullScreenWatch(const FullScreenWatch&) = delete;
  FullScreenWatch& operator=(const FullScreenWatch&) = delete;

private:
  FullScreenWatch(GtkWindow* pet, std::function<void(bool)> covered, std::function<void(bool)> active);
  // What an event asks to be read again.
  enum Reading : unsigned { kDesktop = 1, kPet = 2, kMonitors = 4 };
  GdkFilterReturn on_event(GdkXEvent* xevent, GdkEvent*);
  void on_monitors_changed(GdkScreen*);
  void read_again(unsigned what);
  gboolean on_idle();
  void read_desktop();
  void read_pet();
  void follow_active(std::optional<::Window> active);
  std::optional<::Window> pet_window() const;
  void judge();

  GRef<GtkWindow> pet_;
  GdkDisplay* display_;
  DesktopAtoms atoms_;
  ::Window root_;
  std::function<void(bool)> covered_;
  std::function<void(bool)> active_;
  // What was read last.
  bool pet_stacked_ = false;              // among the window manager's shown windows
  std::vector<StackedWindow> above_pet_;  // the shown windows above it, bottom to top
  std::optional<ClientWindow> active_window_;
  std::optional<DesktopRect> pet_frame_;  // where it is, or was when last shown
  std::vector<DesktopMonitor> monitors_;
  // The active window's state changes and moves, heard for as long as it is the active one.
  std::optional<SelectedEvents> active_events_;
  unsigned unread_ = 0;  // Reading bits
  Timeout reading_;
  bool told_covered_ = false;
  bool told_active_ = false;
  // Last: they end before anything above goes.
  SelectedEvents root_events_;
  EventFilter filter_;
  SignalConnection monitors_changed_;
};

}  // namespace mimble::gtk
