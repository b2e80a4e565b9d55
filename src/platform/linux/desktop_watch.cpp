#include "platform/linux/desktop_watch.h"

namespace mimble::gtk {

NativeDesktopWatch::NativeDesktopWatch(HostState& state, GtkWindow* pet)
    : session_lock_([&state](bool locked) { state.set_session_locked(locked); }),
      // The connection every part of the program shares; none when there is no session bus.
      session_bus_(GRef<GDBusConnection>::adopt(g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr))) {
  if (session_bus_) {
    screen_saver_ = std::make_unique<ScreenSaverWatch>(session_bus_.get(),
                                                       [&state](bool active) { state.set_screen_saver(active); });
  }
  full_screen_ = FullScreenWatch::create(
      pet, [&state](bool covered) { state.set_covered(covered); },
      [&state](bool active) { state.set_full_screen_active(active); });
}

}  // namespace mimble::gtk
