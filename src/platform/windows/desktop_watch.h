#pragma once
// What Windows says that decides whether anybody sees the pet, told to the host state: the
// session's lock and the display's power, heard by a hidden window of Mimble's
// (session_window.h), and full-screen programs, followed through the foreground window's
// events (full_screen_watch.h). UI thread only.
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
  // Follows what the system lets it; what it refuses is said on `err`. `state` and the pet's
  // window `pet` outlive the watch.
  NativeDesktopWatch(HostState& state, HWND pet, std::ostream& err);

private:
  FullScreenWatch full_screen_;
  std::unique_ptr<SessionWindow> session_;  // none when the system gave no window
};

}  // namespace mimble::win32
