#include "core/bridge_outbox.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace mimble {
namespace {

// The host's own messages start with their kind (bridge_protocol.h), and a pointer move's
// payload with its type (input_pet_input.h).
bool is_event(std::string_view message) { return message.starts_with(R"({"t":"event")"); }
bool is_move(std::string_view message) {
  return message.starts_with(R"({"t":"event","event":"pet-input","payload":{"type":"move")");
}

}  // namespace

bool Outbox::push(std::string message, Clock::time_point now) {
  if (is_move(message)) {
    const auto stale = std::find_if(queue_.begin(), queue_.end(), [](const std::string& m) { return is_move(m); });
    if (stale != queue_.end()) {
      bytes_ -= stale->size();
      queue_.erase(stale);
    }
  }
  bytes_ += message.size();
  queue_.push_back(std::move(message));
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
  return std::any_of(queue_.begin(), queue_.end(), [](const std::string& m) { return !is_move(m); });
}

std::string Outbox::take_batch(Clock::time_point now) {
  const bool moves_go = move_due(now);
  std::string batch = "[";
  std::optional<std::string> held;
  for (auto& message : queue_) {
    if (is_move(message)) {
      if (!moves_go) {
        held = std::move(message);
        continue;
      }
      last_move_ = now;
    }
    if (batch.size() > 1) batch += ',';
    batch += message;
  }
  batch += ']';
  queue_.clear();
  bytes_ = 0;
  if (held) {
    bytes_ = held->size();
    queue_.push_back(std::move(*held));
  }
  waiting_ = false;
  return batch;
}

std::optional<Outbox::Clock::time_point> Outbox::held_move_until(Clock::time_point now) const {
  if (move_due(now) || std::none_of(queue_.begin(), queue_.end(), [](const std::string& m) { return is_move(m); })) {
    return std::nullopt;
  }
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
    auto oldest_event = std::find_if(queue_.begin(), queue_.end(), [](const std::string& m) { return is_event(m); });
    // Only results are left: a page that has stopped pulling gets no more of them either.
    if (oldest_event == queue_.end()) oldest_event = queue_.begin();
    bytes_ -= oldest_event->size();
    queue_.erase(oldest_event);
  }
}

}  // namespace mimble
