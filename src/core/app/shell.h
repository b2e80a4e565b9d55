#pragma once
// The port between the host's rules (host state, tray menu, input listener) and the
// application shell: the rules call these operations. DesktopShell (desktop_shell.h)
// implements them once, for every platform, over the platform's windows.
#include <string>
#include <string_view>

#include "core/base/result.h"

namespace mimble {

struct WindowConfig;

class Shell {
public:
  virtual ~Shell() = default;

  // Any thread. Delivers the event to every page of every window, on the UI thread.
  // `payload_json` is one complete JSON text.
  virtual void emit(std::string_view event, std::string payload_json) = 0;
  // Any thread. A pet-input pointer move for every page: only the newest one still queued for
  // a page counts, and a page is handed one at most every 16 ms (bridge/outbox.h).
  virtual void emit_pointer_move(std::string payload_json) = 0;

  // Pet window (`main`) operations. Any thread: a call from another thread is carried out on
  // the UI thread, in call order. Each does nothing when the pet window is gone; failures
  // are ignored.
  virtual void pet_hide() = 0;
  virtual void pet_show() = 0;  // shows without asking for the focus
  virtual void pet_set_keep_above(bool on) = 0;
  virtual void pet_set_click_through(bool on) = 0;
  // The pet steps aside (its window hidden) while on, whatever pet_hide and pet_show ask
  // meanwhile; off, the window is as they last asked.
  virtual void pet_set_aside(bool on) = 0;

  // The tray's "lock" check item. Any thread; returns once the menu shows the new mark.
  // Does nothing when there is no such item (yet).
  virtual void set_lock_item_checked(bool checked) = 0;
  // What is wrong, as lines under the tray tooltip's title ("" for nothing). Any thread.
  virtual void show_trouble(std::string text) = 0;

  // Dashboard window operations. UI thread only.
  virtual bool dashboard_exists() = 0;
  virtual Result<> dashboard_unminimize() = 0;
  virtual Result<> dashboard_show() = 0;
  virtual Result<> dashboard_focus() = 0;
  virtual Result<> dashboard_create(const WindowConfig& config) = 0;

  // UI thread. Ends the event loop with this exit code; if no loop runs, closes the windows
  // and ends the process at once with the code.
  virtual void quit(int exit_code) = 0;
};

}  // namespace mimble
