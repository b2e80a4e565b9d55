#pragma once
// What the Linux platform follows of the desktop for the host state (core/app/startup.h):
// logind's lock of the session (session_lock_watch.h), the screen saver on the session bus
// (screen_saver_watch.h) and, on an X server, full-screen windows (full_screen_watch.h). Each
// part that finds nothing to follow (no system bus, no session bus, no X server) is left out.
// UI thread.
#include <gtk/gtk.h>

#include <memory>

#include "core/app/host_state.h"
#include "core/app/startup.h"
#include "platform/linux/full_screen_watch.h"
#include "platform/linux/handle.h"
#include "platform/linux/screen_saver_watch.h"
#include "platform/linux/session_lock_watch.h"

namespace mimble::gtk {

class NativeDesktopWatch final : public DesktopWatch {
public:
  // `state` outlives the watch; `pet` is the pet's window (none: no full-screen watch).
  NativeDesktopWatch(HostState& state, GtkWindow* pet);

private:
  SessionLockWatch session_lock_;
  GRef<GDBusConnection> session_bus_;  // none without a session bus
  std::unique_ptr<ScreenSaverWatch> screen_saver_;
  std::unique_ptr<FullScreenWatch> full_screen_;
};

}  // namespace mimble::gtk
