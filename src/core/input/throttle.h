#pragma once
// At most one "move" per 16 ms, so the event rate stays near the pages' frame rate.
#include <chrono>

namespace mimble {

// Readings of a monotonic clock.
using MonoTime = std::chrono::nanoseconds;

inline constexpr MonoTime kMoveInterval = std::chrono::milliseconds(16);

class MoveThrottle {
public:
  // The last move counts as sent 1 s before `start`, so the first move always goes out.
  explicit MoveThrottle(MonoTime start) : last_sent_(start - std::chrono::seconds(1)) {}

  // Whether a move seen at `now` may be sent (now - last sent >= 16 ms; a clock reading
  // before the last send counts as 0 elapsed). A refused move is forgotten.
  bool admits(MonoTime now) const;
  // Records that a move went out at `at`.
  void mark_sent(MonoTime at) { last_sent_ = at; }

private:
  MonoTime last_sent_;
};

}  // namespace mimble
