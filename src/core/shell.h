#pragma once
// The port between the host's rules and a platform's application shell: the core calls
// these operations; each platform implements them once.
#include <string>
#include <string_view>

#include "core/result.h"

namespace mimble {

struct WindowConfig;

class Shell {
public:
  virtual ~Shell() = default;

  // Any thread. Delivers the event to every page of every window, on the UI thread.
  // `payload_json` is one complete JSON text. Failures are swallowed.
  virtual void emit(std::string_view event, std::string payload_json) = 0;

  // Pet window (`main`) operations. Any thread: a call from another thread is carried out on
  // the UI thread, in call order. Each does nothing when the pet window is gone; failures
  // are ignored.
  virtual bool pet_exists() = 0;
  virtual void pet_hide() = 0;
  virtual void pet_show() = 0;  // shows without asking for the focus
  virtual void pet_set_always_on_top(bool on) = 0;
  virtual void pet_set_ignore_cursor(bool ignore) = 0;

  // The tray's "lock" check item. Any thread; returns once the menu shows the new mark.
  // Does nothing when the item is not (yet) in the managed state.
  virtual void set_lock_item_checked(bool checked) = 0;

  // Dashboard window operations. UI thread only.
  virtual bool dashboard_exists() = 0;
  virtual Result<> dashboard_unminimize() = 0;
  virtual Result<> dashboard_show() = 0;
  virtual Result<> dashboard_focus() = 0;
  virtual Result<> dashboard_create(const WindowConfig& config) = 0;

  // UI thread. Ends the event loop with this exit code; if the request cannot be delivered,
  // cleans up and ends the process at once with the code.
  virtual void quit(int exit_code) = 0;
};

}  // namespace mimble
