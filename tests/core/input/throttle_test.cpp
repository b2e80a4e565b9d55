#include "core/input/throttle.h"

#include <gtest/gtest.h>

namespace mimble {
namespace {

using std::chrono::milliseconds;
using std::chrono::nanoseconds;
using std::chrono::seconds;

TEST(MoveThrottle, BoundariesAfterASentMove) {
  const MonoTime sent = seconds(50);
  const std::pair<MonoTime, bool> cases[] = {
      {sent, false},
      {sent + nanoseconds(15'999'999), false},
      {sent + nanoseconds(15'999'000), false},  // 15.999 ms
      {sent + milliseconds(16), true},
      {sent + milliseconds(17), true},
      {sent + seconds(3600), true},
      {sent - milliseconds(100), false},  // a reading before the last send counts as 0
  };
  MoveThrottle throttle(seconds(0));
  throttle.mark_sent(sent);
  for (const auto& [now, admitted] : cases) {
    EXPECT_EQ(throttle.admits(now), admitted) << (now - sent).count() << " ns after the send";
  }
}

TEST(MoveThrottle, TheFirstMoveIsAlwaysSent) {
  for (const MonoTime start : {MonoTime(0), MonoTime(seconds(7)), MonoTime(-seconds(7))}) {
    MoveThrottle throttle(start);
    // As if the last move went out a second before the start.
    EXPECT_FALSE(throttle.admits(start - seconds(1) + milliseconds(15)));
    EXPECT_TRUE(throttle.admits(start - seconds(1) + milliseconds(16)));
    EXPECT_TRUE(throttle.admits(start));
  }
}

}  // namespace
}  // namespace mimble
