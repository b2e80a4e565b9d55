// The host's messages for a page, batched for its waiting request and bounded for a page
// that stops asking.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

#include "core/bridge/outbox.h"
#include "core/bridge/protocol.h"

namespace mimble {
namespace {

using Clock = Outbox::Clock;
using std::chrono::milliseconds;

std::string event(int n) { return event_message("pet-input", "{\"n\":" + std::to_string(n) + "}"); }
std::string move(int x) { return event_message("pet-input", R"({"type":"move","x":)" + std::to_string(x) + R"(,"y":0})"); }
constexpr auto kEvent = MessageKind::Event;
constexpr auto kMove = MessageKind::PointerMove;
constexpr auto kResult = MessageKind::Result;

// How many messages a pull would be answered with now; the outbox is emptied.
std::size_t queued(Outbox& outbox, Clock::time_point now) {
  outbox.pull(now);
  return nlohmann::json::parse(outbox.take_batch(now)).size();
}
const Clock::time_point t0{};

TEST(Outbox, AnswersAWaitingRequestAtOnceOrQueuesUntilTheNextOne) {
  Outbox outbox;
  EXPECT_FALSE(outbox.push(event(1), kEvent, t0));  // no request waiting: queued
  EXPECT_FALSE(outbox.push(result_ok_message(7, true), kResult, t0));
  EXPECT_TRUE(outbox.pull(t0));  // something to answer with at once
  EXPECT_EQ(outbox.take_batch(t0), "[" + event(1) + "," + result_ok_message(7, true) + "]");
  EXPECT_FALSE(outbox.pull_waiting());
  EXPECT_FALSE(outbox.pull(t0));  // nothing queued: the request waits
  EXPECT_TRUE(outbox.push(event(2), kEvent, t0));
  EXPECT_EQ(outbox.take_batch(t0), "[" + event(2) + "]");
  outbox.push(event(3), kEvent, t0);
  outbox.reset();  // the page went away
  EXPECT_FALSE(outbox.pull(t0));
  EXPECT_EQ(queued(outbox, t0), 0u);
}

TEST(Outbox, APageThatStopsAskingLosesItsOldestEventsFirstAndKeepsItsResults) {
  Outbox outbox;
  outbox.push(result_error_message(1, "open_dashboard: failed"), kResult, t0);
  for (int n = 0; n < static_cast<int>(kMaxQueuedMessages) + 10; ++n) outbox.push(event(n), kEvent, t0);
  outbox.pull(t0);
  const auto batch = nlohmann::json::parse(outbox.take_batch(t0));
  ASSERT_TRUE(batch.is_array());
  EXPECT_EQ(batch.size(), kMaxQueuedMessages);
  EXPECT_EQ(batch.front()["t"], "result");
  EXPECT_EQ(batch[1]["payload"]["n"], 11);  // events 0..10 made room
  EXPECT_EQ(batch.back()["payload"]["n"], static_cast<int>(kMaxQueuedMessages) + 9);
  // The byte bound holds as well.
  const std::string big = event_message("pet-demo", "\"" + std::string(kMaxQueuedBytes / 4, 'x') + "\"");
  for (int i = 0; i < 8; ++i) outbox.push(big, kEvent, t0);
  EXPECT_LE(queued(outbox, t0), 4u);
}

TEST(Outbox, PointerMovesGoOneAtATimeAtMostEverySixteenMilliseconds) {
  Outbox outbox;
  outbox.push(move(1), kMove, t0);
  outbox.push(event(1), kEvent, t0);
  outbox.push(move(2), kMove, t0);  // the queued move is stale now
  EXPECT_TRUE(outbox.pull(t0));
  EXPECT_EQ(outbox.take_batch(t0), "[" + event(1) + "," + move(2) + "]");

  // A move soon after: held back while a pull waits, and everything else still goes.
  EXPECT_FALSE(outbox.pull(t0 + milliseconds(5)));
  EXPECT_FALSE(outbox.push(move(3), kMove, t0 + milliseconds(5)));
  EXPECT_EQ(outbox.held_move_until(t0 + milliseconds(5)), t0 + kMinMoveInterval);
  EXPECT_TRUE(outbox.push(event(2), kEvent, t0 + milliseconds(6)));
  EXPECT_EQ(outbox.take_batch(t0 + milliseconds(6)), "[" + event(2) + "]");
  outbox.push(move(4), kMove, t0 + milliseconds(9));
  EXPECT_FALSE(outbox.pull(t0 + milliseconds(9)));
  EXPECT_TRUE(outbox.pull(t0 + kMinMoveInterval));
  EXPECT_EQ(outbox.take_batch(t0 + kMinMoveInterval), "[" + move(4) + "]");
  EXPECT_EQ(outbox.held_move_until(t0 + kMinMoveInterval), std::nullopt);
  EXPECT_EQ(queued(outbox, t0 + kMinMoveInterval), 0u);
}

}  // namespace
}  // namespace mimble
