#pragma once
// The two states of the pet window (hidden, locked = click-through) and the three operations
// shared by the page commands, the tray menu and the hotkeys; and what the host tells the
// user is wrong (notices.h).
#include <atomic>
#include <vector>

#include "core/app/autostart.h"
#include "core/app/notices.h"
#include "core/app/shell.h"

namespace mimble {

class HostState {
public:
  explicit HostState(Shell& shell) : shell_(shell) {}
  HostState(const HostState&) = delete;
  HostState& operator=(const HostState&) = delete;

  // Any thread.
  bool hidden() const;
  bool locked() const;

  // Any thread. Cannot fail: window and menu operations that fail are ignored, and the flag
  // and the event (pet-hidden / pet-locked) change in every case, also when the value
  // did not change, so every page resynchronises.
  void set_hidden(bool hidden);
  void set_locked(bool locked);

  // UI thread. Brings an existing dashboard to the front (unminimize, show, focus; the first
  // failing step's error is returned) or creates it.
  Result<> open_dashboard();

  // UI thread. Starting at sign-in, through the platform's entry (`autostart` outlives the
  // state; nullptr: the platform has none, and both operations fail).
  void use_autostart(Autostart* autostart) { autostart_ = autostart; }
  Result<bool> autostart_enabled() const;
  Result<> set_autostart_enabled(bool on);

  // Any thread. Raises a notice: the tray's tooltip shows it and every page hears of it
  // (notices-changed), unless the same notice is up already.
  void add_notice(Notice notice);
  std::vector<Notice> notices() const { return notices_.list(); }

private:
  Shell& shell_;
  Notices notices_;
  Autostart* autostart_ = nullptr;
  // Shared by the UI thread and the listener thread; sequentially consistent throughout.
  std::atomic<bool> hidden_{false};
  std::atomic<bool> locked_{false};
};

}  // namespace mimble
