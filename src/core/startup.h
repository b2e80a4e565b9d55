#pragma once
// Mimble's start-up order, the same on every platform, run over a few primitives each
// platform supplies:
//   1. the application shell opens (web runtime, icon, event loop ready) on this thread,
//      which is the UI thread from now on; the pages' commands reach the host state;
//   2. the pet window is created, invisible, loading the page entry;
//   3. setup: the tray menu, its "lock" item kept for set_locked, the tray icon with its
//      handlers, then the global input listener thread;
//   4. once the tray icon is there, the pet window is shown (unless a hotkey hid it already)
//      and put above other windows, without asking for the focus;
//   5. the event loop runs until quit or until the last window has closed.
// A failure before the loop runs ends start-up with a message on the error stream.
#include <functional>
#include <iosfwd>
#include <memory>

#include "core/host_state.h"
#include "core/input_hook.h"
#include "core/result.h"
#include "core/shell.h"
#include "core/tray_menu.h"

namespace mimble {

// The primitives, called in the order above, all on the UI thread.
class StartupPlatform {
public:
  virtual ~StartupPlatform() = default;

  // Opens the application shell. Its error is reported as "error while running Mimble: …".
  virtual Result<Shell*> open_shell() = 0;
  // From now on the pages' commands are served from `state`, which outlives the event loop.
  virtual void serve_commands(HostState& state) = 0;
  // The pet window from kPetWindow: invisible, unfocused, loading the page entry.
  virtual Result<> create_pet_window() = 0;
  // Builds the menu of kTrayMenu, keeps its "lock" item where Shell::set_lock_item_checked
  // finds it, and creates the tray icon with the menu and `handlers`.
  virtual Result<> create_tray(TrayHandlers handlers) = 0;
  // The global input hook the listener thread runs.
  virtual std::unique_ptr<InputHook> input_hook() = 0;
  // Calls `then` on the UI thread once the tray icon can be seen (at once if it already can,
  // or if it never will), so that the pet never appears before it.
  virtual void when_tray_shown(std::function<void()> then) = 0;
  // Runs the event loop; returns its exit code.
  virtual int run_event_loop() = 0;
  // After the loop: closes the windows and the tray and ends the process with `exit_code`.
  // The listener thread never stops and still uses the state and the shell, so a real
  // platform does not return from here (a test's stand-in may).
  virtual int close(int exit_code) = 0;
};

// Runs Mimble from start to end; the process's exit code. Start-up failures are written to
// `err` and give EXIT_FAILURE.
int run_mimble(StartupPlatform& platform, std::ostream& err);

}  // namespace mimble
