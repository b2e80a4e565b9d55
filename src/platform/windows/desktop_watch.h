#pragma once
// What the Windows platform follows of the desktop for the host state (core/app/startup.h):
// the session's lock and the display's power, which the system tells a hidden window of
// Mimble's (session_window.h), and full-screen programs, followed through the foreground
// window's events (full_screen_watch.h). A part the system refuses is said on the error
// stream and left out. UI thread.
#include <windows.h>

#include <iosfwd>
#include <memory>

#include "core/app/host_state.h"
#include "core/app/startup.h"
#include "platform/windows/full_screen_watch.h"
#include "platform/windows/session_window.h"

namespace mimble::win32 {

class NativeDesktopWatch final : public DesktopWatch {
public:
  // `state` outlives the watch; `pet` is the pet's window (none: no full-screen watch). What
  // cannot be followed is said on `err`.
  NativeDesktopWatch(HostState& state, HWND pet, std::ostream& err);

private:
  std::unique_ptr<FullScreenWatch> full_screen_;
  std::unique_ptr<SessionWindow> session_;  // none when the system gave no window
};

}  // namespace mimble::win32
