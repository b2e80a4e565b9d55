// The host's messages for a page, batched for its waiting request and bounded for a page
// that stops asking.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

#include "core/bridge_outbox.h"
#include "core/bridge_protocol.h"

namespace mimble {
namespace {

std::string event(int n) { return *event_message("pet-input", "{\"n\":" + std::to_string(n) + "}"); }

TEST(Outbox, AnswersAWaitingRequestAtOnceOrQueuesUntilTheNextOne) {
  Outbox outbox;
  EXPECT_FALSE(outbox.push(event(1)));  // no request waiting: queued
  EXPECT_FALSE(outbox.push(result_ok_message(7, true)));
  EXPECT_TRUE(outbox.pull());  // something to answer with at once
  EXPECT_EQ(outbox.take_batch(), "[" + event(1) + "," + result_ok_message(7, true) + "]");
  EXPECT_FALSE(outbox.pull_waiting());
  EXPECT_FALSE(outbox.pull());  // nothing queued: the request waits
  EXPECT_TRUE(outbox.push(event(2)));
  EXPECT_EQ(outbox.take_batch(), "[" + event(2) + "]");
  outbox.push(event(3));
  outbox.reset();  // the page went away
  EXPECT_FALSE(outbox.pull());
  EXPECT_EQ(outbox.size(), 0u);
}

TEST(Outbox, APageThatStopsAskingLosesItsOldestEventsFirstAndKeepsItsResults) {
  Outbox outbox;
  outbox.push(result_error_message(1, "open_dashboard: failed"));
  for (int n = 0; n < static_cast<int>(kMaxQueuedMessages) + 10; ++n) outbox.push(event(n));
  EXPECT_EQ(outbox.size(), kMaxQueuedMessages);
  outbox.pull();
  const auto batch = nlohmann::json::parse(outbox.take_batch());
  ASSERT_TRUE(batch.is_array());
  EXPECT_EQ(batch.front()["t"], "result");
  EXPECT_EQ(batch[1]["payload"]["n"], 11);  // events 0..10 made room
  EXPECT_EQ(batch.back()["payload"]["n"], static_cast<int>(kMaxQueuedMessages) + 9);
  // The byte bound holds as well.
  const std::string big = *event_message("pet-demo", "\"" + std::string(kMaxQueuedBytes / 4, 'x') + "\"");
  for (int i = 0; i < 8; ++i) outbox.push(big);
  EXPECT_LE(outbox.size(), 4u);
}

}  // namespace
}  // namespace mimble
