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
#include <cstddef>
#include <deque>
#include <string>

namespace mimble {

inline constexpr std::size_t kMaxQueuedMessages = 512;
inline constexpr std::size_t kMaxQueuedBytes = 1 << 20;

class Outbox {
public:
  // A message (one JSON text) for the page. True when a waiting pull can be answered now.
  bool push(std::string message);
  // The page asks for its messages. True when there are some to answer the pull with at once;
  // otherwise the pull waits for the next push.
  bool pull();
  // The answer to the waiting pull: every queued message as one JSON array text. The queue is
  // then empty and no pull waits.
  std::string take_batch();
  bool pull_waiting() const { return waiting_; }
  std::size_t size() const { return queue_.size(); }
  // The page went away (a load, a crashed web process): nothing queued or waiting is for the
  // next one.
  void reset();

private:
  void trim();

  std::deque<std::string> queue_;
  std::size_t bytes_ = 0;
  bool waiting_ = false;
};

}  // namespace mimble
