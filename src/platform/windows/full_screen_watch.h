#pragma once
// Whether a full-screen program is active on the pet's monitor, and whether one covers the pet
// (desktop_windows.h), followed as the foreground window changes and moves and told to the
// host state. Out-of-context WinEvent hooks, not a timer, so that nothing runs while nothing
// changes: the foreground changing (EVENT_SYSTEM_FOREGROUND, every process); the foreground
// window moving or resizing (EVENT_OBJECT_LOCATIONCHANGE, hooked anew for the process of each
// foreground window, that window alone heeded); the pet window shown, hidden or moved (this
// thread's own events). The monitors changing is the owner's to tell. UI thread only, one
// watch per thread: a WinEvent callback carries no context of its own.
#include <windows.h>
#include <shellapi.h>

#include <optional>
#include <vector>

#include "core/app/host_state.h"
#include "platform/windows/desktop_windows.h"
#include "platform/windows/handle.h"

namespace mimble::win32 {

// What the shell says of the user now (SHQueryUserNotificationState); one who accepts
// notifications when it cannot say.
QUERY_USER_NOTIFICATION_STATE user_notification_state();

class FullScreenWatch {
public:
  // Where the shell's state comes from: the system's, or a test's (Wine's always says
  // QUNS_ACCEPTS_NOTIFICATIONS).
  using ShellState = QUERY_USER_NOTIFICATION_STATE (*)();

  // Tells `state` at once, then as things change. `state` and the pet's window `pet` outlive
  // the watch.
  FullScreenWatch(HostState& state, HWND pet, ShellState shell_state = user_notification_state);
  ~FullScreenWatch();
  FullScreenWatch(const FullScreenWatch&) = delete;
  FullScreenWatch& operator=(const FullScreenWatch&) = delete;

  // The monitors changed: they are read again, with what follows from them.
  void monitors_changed();

private:
  static void CALLBACK on_event(HWINEVENTHOOK hook, DWORD event, HWND window, LONG object, LONG child,
                                DWORD thread, DWORD time);
  // The foreground window now, its moves followed.
  void follow_foreground();
  void update();

  HostState& state_;
  HWND pet_;
  ShellState shell_state_;
  std::vector<DesktopMonitor> monitors_;
  HWND foreground_ = nullptr;
  DWORD foreground_process_ = 0;  // whose moves are hooked
  OwnedWinEventHook foreground_changes_;
  OwnedWinEventHook foreground_moves_;
  OwnedWinEventHook pet_changes_;
};

}  // namespace mimble::win32
