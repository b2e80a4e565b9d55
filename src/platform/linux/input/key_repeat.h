#pragma once
// Automatic key repeat as the X server applies it to the focused window: a held key repeats
// after the delay, then once per interval, until it is released or another key that repeats
// is pressed, which then repeats in its place. Keys that do not repeat (the modifiers) leave
// it alone: holding b and tapping Shift goes on typing b, then B, then b. XInput2 raw events
// carry no repeats, so the listener replays them with the server's own delay and interval.
// Pure: the caller passes the clock.
#include <algorithm>
#include <chrono>
#include <optional>

namespace mimble::gtk {

class KeyRepeat {
public:
  using Clock = std::chrono::steady_clock;

  struct Rate {
    std::chrono::milliseconds delay{660};
    std::chrono::milliseconds interval{40};
    bool enabled = true;
  };

  void set_rate(Rate rate) { rate_ = rate; }

  // `repeats`: whether this key repeats at all in the current keymap.
  void press(unsigned keycode, bool repeats, Clock::time_point now) {
    if (!repeats) return;
    if (!rate_.enabled || rate_.interval.count() <= 0) {
      held_.reset();
      return;
    }
    held_ = keycode;
    next_ = now + rate_.delay;
  }

  // Only the repeating key's own release ends the repeat; a key it took over from does not
  // start again, as on the server.
  void release(unsigned keycode) {
    if (held_ == keycode) held_.reset();
  }

  // When the next repeat is due, if a key is repeating.
  std::optional<Clock::time_point> deadline() const {
    if (!held_) return std::nullopt;
    return next_;
  }

  // The key to repeat now, if one is due; schedules the one after.
  std::optional<unsigned> take_due(Clock::time_point now) {
    if (!held_ || now < next_) return std::nullopt;
    next_ += rate_.interval;
    // After a long stall (a suspended machine) repeat once, not for every missed interval.
    if (next_ <= now) next_ = now + rate_.interval;
    return held_;
  }

private:
  Rate rate_;
  std::optional<unsigned> held_;
  Clock::time_point next_{};
};

// How long a poll(2) may wait for `deadline`, in whole milliseconds rounded up: -1 (for ever)
// without one, 0 once it has passed.
inline int poll_timeout_ms(std::optional<KeyRepeat::Clock::time_point> deadline, KeyRepeat::Clock::time_point now) {
  if (!deadline) return -1;
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(*deadline - now);
  return static_cast<int>(std::max<long long>(0, left.count()));
}

}  // namespace mimble::gtk
