#include "core/app/host_state.h"

#include "core/app/app.h"
#include "core/bridge/wire.h"
#include "core/input/key_names.h"
#include "core/input/pet_input.h"

namespace mimble {
namespace {
std::string bool_json(bool value) { return value ? "true" : "false"; }
}  // namespace

bool HostState::hidden() const { return hidden_.load(std::memory_order_seq_cst); }
bool HostState::locked() const { return locked_.load(std::memory_order_seq_cst); }

// The shell's pet-window operations do nothing once the window is gone, so no existence
// check precedes them: from the listener thread such a check could be stale anyway.
void HostState::set_hidden(bool hidden) {
  hidden_.exchange(hidden, std::memory_order_seq_cst);
  if (hidden) {
    shell_.pet_hide();
  } else {
    shell_.pet_show();
    // Showing alone may leave the window under others; re-asserting puts it on top again.
    shell_.pet_set_keep_above(true);
  }
  shell_.emit(wire::event::kPetHidden, bool_json(hidden));
}

void HostState::set_locked(bool locked) {
  locked_.exchange(locked, std::memory_order_seq_cst);
  shell_.pet_set_click_through(locked);
  shell_.set_lock_item_checked(locked);
  shell_.emit(wire::event::kPetLocked, bool_json(locked));
}

Result<> HostState::open_dashboard() {
  if (!shell_.dashboard_exists()) return shell_.dashboard_create(kDashboardWindow);
  if (auto unminimized = shell_.dashboard_unminimize(); !unminimized) return unminimized;
  if (auto shown = shell_.dashboard_show(); !shown) return shown;
  return shell_.dashboard_focus();
}

void HostState::add_notice(Notice notice) {
  if (!notices_.add(std::move(notice))) return;
  const auto all = notices_.list();
  shell_.show_trouble(notices_trouble_text(all));
  shell_.emit(wire::event::kNoticesChanged, notices_json(all));
}

void HostState::set_session_locked(bool locked) {
  std::vector<unsigned> owed;
  {
    // The gate sees the lock change between two of the listener's keys, never during one.
    const std::lock_guard<std::mutex> hold(gate_mutex_);
    if (session_locked_.exchange(locked, std::memory_order_seq_cst) == locked) return;
    if (!locked) owed = gate_.reopen();
  }
  for (unsigned vk : owed) shell_.emit(wire::event::kPetInput, key_up_json(key_code(vk)));
  update_unseen();
}

void HostState::set_screen_saver(bool active) {
  screen_saver_ = active;
  update_unseen();
}

void HostState::set_display_off(bool off) {
  display_off_ = off;
  update_unseen();
}

void HostState::set_covered(bool covered) {
  covered_ = covered;
  update_unseen();
}

void HostState::set_full_screen_active(bool active) {
  full_screen_active_ = active;
  shell_.pet_set_aside(full_screen_hiding_ && full_screen_active_);
}

void HostState::set_full_screen_hiding(bool hiding) {
  full_screen_hiding_ = hiding;
  shell_.pet_set_aside(full_screen_hiding_ && full_screen_active_);
}

bool HostState::unseen() const { return unseen_.load(std::memory_order_seq_cst); }

void HostState::update_unseen() {
  const bool now = session_locked_.load(std::memory_order_seq_cst) || screen_saver_ || display_off_ || covered_;
  if (unseen_.exchange(now, std::memory_order_seq_cst) == now) return;
  shell_.emit(wire::event::kPetUnseen, bool_json(now));
}

bool HostState::key_passes(unsigned vk, bool down) {
  const std::lock_guard<std::mutex> hold(gate_mutex_);
  return gate_.pass(vk, down, session_locked_.load(std::memory_order_seq_cst));
}

Result<bool> HostState::autostart_enabled() const {
  if (!autostart_) return fail("starting at sign-in is not available here");
  return autostart_->enabled();
}

Result<> HostState::set_autostart_enabled(bool on) {
  if (!autostart_) return fail("starting at sign-in is not available here");
  return autostart_->set_enabled(on);
}

}  // namespace mimble
