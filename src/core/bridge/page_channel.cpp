#include "core/bridge/page_channel.h"

#include <algorithm>

#include "core/bridge/protocol.h"

namespace mimble {

PageChannel::PageChannel(std::string sender_key, Serve serve)
    : sender_key_(std::move(sender_key)), serve_(std::move(serve)) {}

void PageChannel::deliver(std::string message, MessageKind kind) {
  answer_or_wait(outbox_.push(std::move(message), kind, Outbox::Clock::now()));
}

void PageChannel::posted(std::string_view text) {
  const auto message = open_envelope(text, sender_key_);
  if (!message) return;
  // A message of the bridge is never empty: the key alone asks for the host's messages.
  if (message->empty()) {
    pulled();
    return;
  }
  if (auto reply = serve_(*message)) deliver(std::move(*reply), MessageKind::Result);
}

bool PageChannel::is_request(std::string_view text) const {
  const auto message = open_envelope(text, sender_key_);
  return message && message->empty();
}

void PageChannel::pulled() { answer_or_wait(outbox_.pull(Outbox::Clock::now())); }

void PageChannel::answer_waiting() {
  if (outbox_.pull_waiting()) answer();
}

void PageChannel::woken() {
  wake_pending_ = false;
  answer_or_wait(outbox_.pull_waiting() && outbox_.pull(Outbox::Clock::now()));
}

void PageChannel::page_gone() {
  outbox_.reset();
  wake_pending_ = false;
}

void PageChannel::answer_or_wait(bool ready) {
  if (ready) {
    answer();
    return;
  }
  // Nothing may go yet: a request waits for the time of a pointer move held back, if any.
  if (!outbox_.pull_waiting() || wake_pending_ || !view_) return;
  const auto now = Outbox::Clock::now();
  const auto until = outbox_.held_move_until(now);
  if (!until) return;
  const auto delay = std::chrono::ceil<std::chrono::milliseconds>(*until - now);
  wake_pending_ = true;
  view_->wake_after(std::max(delay, std::chrono::milliseconds(1)));
}

void PageChannel::answer() {
  if (!view_) return;
  view_->answer(outbox_.take_batch(Outbox::Clock::now()));
}

}  // namespace mimble
