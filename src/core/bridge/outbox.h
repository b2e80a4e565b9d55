#pragma once
// What the host has for one page and the page has not taken yet.
//
// The page keeps one request for its messages waiting at the host (a pull); the host answers
// it, as soon as it has anything, with every message queued, as one JSON array text, and the
// page pulls again. Nothing of a message ever becomes script text, and the web view keeps
// nothing per message: running a script per message, or calling a page function per message,
// makes it keep memory for every call for the life of the page.
//
// The queue is bounded for a page that stops pulling (a hung page, one that is loading):
// past the bounds the oldest events go first; results, which a page is waiting for, stay.
//
// Pointer moves are paced: a page is handed one at most every kMinMoveInterval, and only the
// newest (a move makes the one still queued stale). The listener sends no more often than
// that, but a busy page would otherwise take several at once, each costing it a frame's work.
// A move held back waits in the queue while everything else goes on.
#include <chrono>
#include <cstddef>
#include <deque>
#include <optional>
#include <string>

namespace mimble {

inline constexpr std::size_t kMaxQueuedMessages = 512;
inline constexpr std::size_t kMaxQueuedBytes = 1 << 20;
inline constexpr std::chrono::milliseconds kMinMoveInterval{16};

// How the outbox treats a message, told by whoever made it.
enum class MessageKind {
  Result,       // the answer to a call: kept, whatever the bounds
  Event,        // dropped oldest first past the bounds
  PointerMove,  // an event that only its newest counts, and that is paced
};

class Outbox {
public:
  using Clock = std::chrono::steady_clock;

  // A message (one JSON text) for the page. True when a waiting pull can be answered now.
  bool push(std::string message, MessageKind kind, Clock::time_point now);
  // The page asks for its messages. True when there are some to answer the pull with at once;
  // otherwise the pull waits for the next push (or for the held move's time).
  bool pull(Clock::time_point now);
  // The answer to the waiting pull: every message that may go now, as one JSON array text.
  // No pull waits afterwards.
  std::string take_batch(Clock::time_point now);
  // When the move held back may go, if one is.
  std::optional<Clock::time_point> held_move_until(Clock::time_point now) const;
  bool pull_waiting() const { return waiting_; }
  // The page went away (a load, a crashed web process): nothing queued or waiting is for the
  // next one.
  void reset();

private:
  bool move_due(Clock::time_point now) const;
  bool has_due(Clock::time_point now) const;
  void trim();

  struct Queued {
    std::string text;
    MessageKind kind;
  };
  static bool is_move(const Queued& message) { return message.kind == MessageKind::PointerMove; }
  std::deque<Queued> queue_;
  std::size_t bytes_ = 0;
  bool waiting_ = false;
  std::optional<Clock::time_point> last_move_;  // when a move was last handed over
};

}  // namespace mimble
