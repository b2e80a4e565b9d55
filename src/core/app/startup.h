#pragma once
// Mimble's start-up order, the same on every platform, run over a few primitives each
// platform supplies:
//   0. one running copy per sign-in session: when another copy runs, it is asked to open its
//      dashboard (as the tray icon's click does) and this start ends with exit code 0;
//   1. the application shell opens (web runtime, icon, event loop ready) on this thread,
//      which is the UI thread from now on; the pages' commands reach the host state;
//   2. the pet window is created, invisible, loading the page entry;
//   3. setup: the tray menu and the tray icon with its handlers, what a later start asks of
//      this copy, then the global input listener thread; what the platform found wrong is
//      raised as notices; the platform starts telling the host state what it sees of the
//      desktop (the session's lock, the screen saver, full-screen windows);
//   4. once the tray icon is there, the pet window is shown (unless a hotkey hid it already)
//      and put above other windows, without asking for the focus;
//   5. the event loop runs until quit or until the last window has closed; then the desktop
//      is no longer watched, the tray and the windows close and the process ends.
// A failure before the loop runs ends start-up with a message on the error stream.
#include <functional>
#include <iosfwd>
#include <memory>
#include <vector>

#include "core/app/autostart.h"
#include "core/app/notices.h"
#include "core/app/tray_menu.h"
#include "core/app/window.h"
#include "core/base/result.h"
#include "core/input/hook.h"

namespace mimble {

class HostState;

// What a platform follows of the desktop for the host state, for as long as it lives.
class DesktopWatch {
public:
  virtual ~DesktopWatch() = default;
};

// The primitives, called in the order above, all on the UI thread.
class StartupPlatform {
public:
  virtual ~StartupPlatform() = default;

  // Before anything else: true when another copy of Mimble runs in this sign-in session and
  // has been asked to run `later_start` (below); this start is then done.
  virtual bool hand_over_to_running_copy() = 0;
  // What this copy runs, on the UI thread, when a later start hands over to it; nullptr: that
  // request does nothing (any more).
  virtual void on_later_start(std::function<void()> later_start) = 0;
  // Where the system keeps starting Mimble at sign-in; it lives as long as the platform.
  virtual Autostart& autostart() = 0;

  // Opens the application shell: what its windows are made of. Its error is reported as
  // "error while running Mimble: …".
  virtual Result<WindowSystem*> open_shell() = 0;
  // Builds the menu of kTrayMenu and the tray icon with it and `handlers`. The tray, or
  // nullptr when the desktop can have none (the program then runs without it).
  virtual Result<Tray*> create_tray(TrayHandlers handlers) = 0;
  // The global input hook the listener thread runs.
  virtual std::unique_ptr<InputHook> input_hook() = 0;
  // What the platform found wrong while it started (settings that cannot be saved, input
  // that cannot be read), for the user to see.
  virtual std::vector<Notice> notices() const = 0;
  // Starts telling `state`, on the UI thread and as each changes, what the platform sees of
  // the desktop (host_state.h): whether the session is locked, the screen saver on or the
  // display off, the pet covered by a full-screen window, a full-screen program active on the
  // pet's monitor. The platform stops when the watch returned goes, before the state does.
  // A platform that follows none of these returns none.
  virtual std::unique_ptr<DesktopWatch> watch_desktop(HostState& state) {
    (void)state;
    return nullptr;
  }
  // Calls `then` on the UI thread once the tray icon can be seen (at once if it already can,
  // or if it never will), so that the pet never appears before it.
  virtual void when_tray_shown(std::function<void()> then) = 0;
  // After the loop: removes the tray icon (the windows close next).
  virtual void close_tray() = 0;
  // Ends the process with `exit_code`. The listener thread never stops and still uses the
  // state and the shell, so a real platform does not return from here (a test's stand-in
  // may).
  virtual int end(int exit_code) = 0;
};

// Runs Mimble from start to end; the process's exit code. Start-up failures are written to
// `err` and give EXIT_FAILURE.
int run_mimble(StartupPlatform& platform, std::ostream& err);

}  // namespace mimble
