#include "core/bridge/outbox.h"

#include <algorithm>
#include <utility>

namespace mimble {

bool Outbox::push(std::string message, MessageKind kind, Clock::time_point now) {
  if (kind == MessageKind::PointerMove) {
    const auto stale = std::find_if(queue_.begin(), queue_.end(), is_move);
    if (stale != queue_.end()) {
      bytes_ -= stale->text.size();
      queue_.erase(stale);
    }
  }
  bytes_ += message.size();
  queue_.push_back({std::move(message), kind});
  trim();
  return waiting_ && has_due(now);
}

bool Outbox::pull(Clock::time_point now) {
  waiting_ = true;
  return has_due(now);
}

bool Outbox::move_due(Clock::time_point now) const {
  return !last_move_ || now - *last_move_ >= kMinMoveInterval;
}

bool Outbox::has_due(Clock::time_point now) const {
  if (move_due(now)) return !queue_.empty();
  return std::any_of(queue_.begin(), queue_.end(), [](const Queued& m) { return !is_move(m); });
}

std::string Outbox::take_batch(Clock::time_point now) {
  const bool moves_go = move_due(now);
  std::string batch = "[";
  std::optional<Queued> held;
  for (auto& message : queue_) {
    if (is_move(message)) {
      if (!moves_go) {
        held = std::move(message);
        continue;
      }
      last_move_ = now;
    }
    if (batch.size() > 1) batch += ',';
    batch += message.text;
  }
  batch += ']';
  queue_.clear();
  bytes_ = 0;
  if (held) {
    bytes_ = held->text.size();
    queue_.push_back(std::move(*held));
  }
  waiting_ = false;
  return batch;
}

std::optional<Outbox::Clock::time_point> Outbox::held_move_until(Clock::time_point now) const {
  if (move_due(now) || std::none_of(queue_.begin(), queue_.end(), is_move)) return std::nullopt;
  return *last_move_ + kMinMoveInterval;
}

void Outbox::reset() {
  queue_.clear();
  bytes_ = 0;
  waiting_ = false;
  last_move_.reset();
}

void Outbox::trim() {
  while (queue_.size() > kMaxQueuedMessages || bytes_ > kMaxQueuedBytes) {
    auto oldest_event = std::find_if(queue_.begin(), queue_.end(), [](const Queued& m) { return m.kind != MessageKind::Result; });
    // Only results are left: a page that has stopped pulling gets no more of them either.
    if (oldest_event == queue_.end()) oldest_event = queue_.begin();
    bytes_ -= oldest_event->text.size();
    queue_.erase(oldest_event);
  }
}

}  // namespace mimble
