#pragma once
// The two states of the pet window (hidden, locked = click-through) and the three operations
// shared by the page commands, the tray menu and the hotkeys; whether anybody can see the
// pet, and whether it steps aside for a full-screen program; and what the host tells the
// user is wrong (notices.h).
#include <atomic>
#include <mutex>
#include <vector>

#include "core/app/autostart.h"
#include "core/app/notices.h"
#include "core/app/shell.h"
#include "core/input/key_gate.h"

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

  // UI thread: what the platform sees that keeps anybody from seeing the pet, each as it
  // changes. While any holds, the pet is unseen: every page hears pet-unseen true (false
  // when none holds any more) and rests. While the session is locked no key reaches the
  // pages; when it comes back, the releases of keys let go meanwhile do.
  void set_session_locked(bool locked);
  void set_screen_saver(bool active);
  void set_display_off(bool off);
  void set_covered(bool covered);  // a full-screen window covers the pet wholly
  // UI thread: whether the active window is full screen on the pet's monitor, and whether the
  // pet is to step aside for it then (the user's setting, from the pet's page). Stepping
  // aside hides the pet window without touching the hidden flag: the user's own hiding wins
  // either way, and the pet comes back as it was.
  void set_full_screen_active(bool active);
  void set_full_screen_hiding(bool hiding);

  // Any thread.
  bool unseen() const;
  // Listener thread: whether a key event goes to the pages (key_gate.h).
  bool key_passes(unsigned vk, bool down);

private:
  void update_unseen();

  Shell& shell_;
  Notices notices_;
  Autostart* autostart_ = nullptr;
  // Shared by the UI thread and the listener thread; sequentially consistent throughout.
  std::atomic<bool> hidden_{false};
  std::atomic<bool> locked_{false};
  std::atomic<bool> session_locked_{false};
  std::atomic<bool> unseen_{false};
  // UI thread only.
  bool screen_saver_ = false;
  bool display_off_ = false;
  bool covered_ = false;
  bool full_screen_active_ = false;
  bool full_screen_hiding_ = false;
  // The listener's keys against the session's lock, from both threads.
  std::mutex gate_mutex_;
  KeyGate gate_;
};

}  // namespace mimble
