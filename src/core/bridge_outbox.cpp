#include "core/bridge_outbox.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace mimble {
namespace {

// The host's own messages start with their kind (bridge_protocol.h).
bool is_event(std::string_view message) { return message.starts_with(R"({"t":"event")"); }

}  // namespace

bool Outbox::push(std::string message) {
  bytes_ += message.size();
  queue_.push_back(std::move(message));
  trim();
  return waiting_;
}

bool Outbox::pull() {
  waiting_ = true;
  return !queue_.empty();
}

std::string Outbox::take_batch() {
  std::string batch;
  batch.reserve(bytes_ + queue_.size() + 2);
  batch += '[';
  for (std::size_t i = 0; i < queue_.size(); ++i) {
    if (i > 0) batch += ',';
    batch += queue_[i];
  }
  batch += ']';
  queue_.clear();
  bytes_ = 0;
  waiting_ = false;
  return batch;
}

void Outbox::reset() {
  queue_.clear();
  bytes_ = 0;
  waiting_ = false;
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
