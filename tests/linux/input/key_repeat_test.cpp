// Replayed auto-repeat against what the X server does for the focused window.
#include "platform/linux/input/key_repeat.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace mimble::gtk {
namespace {

using namespace std::chrono_literals;
using Ms = std::chrono::milliseconds;

struct Step {
  int at_ms;
  bool press;
  unsigned keycode;
  bool repeats = true;  // false for the modifiers
};

struct RepeatCase {
  const char* name;
  KeyRepeat::Rate rate;
  std::vector<Step> steps;
  int until_ms;
  std::vector<std::pair<int, unsigned>> repeats;  // when each repeat fires, and of which key
};

// Runs the steps on a millisecond clock and collects every repeat that falls due.
std::vector<std::pair<int, unsigned>> replay(const RepeatCase& c) {
  const auto t0 = KeyRepeat::Clock::time_point{} + 10s;
  KeyRepeat repeat;
  repeat.set_rate(c.rate);
  std::vector<std::pair<int, unsigned>> fired;
  size_t next = 0;
  for (int ms = 0; ms <= c.until_ms; ++ms) {
    const auto now = t0 + Ms(ms);
    for (; next < c.steps.size() && c.steps[next].at_ms == ms; ++next) {
      const Step& step = c.steps[next];
      if (step.press) {
        repeat.press(step.keycode, step.repeats, now);
      } else {
        repeat.release(step.keycode);
      }
    }
    while (auto keycode = repeat.take_due(now)) fired.emplace_back(ms, *keycode);
  }
  return fired;
}

constexpr unsigned kB = 56;
constexpr unsigned kC = 54;
constexpr unsigned kShift = 50;
constexpr KeyRepeat::Rate kRate{500ms, 40ms, true};

TEST(KeyRepeat, FollowsTheServersRepeat) {
  const RepeatCase cases[] = {
      {"after the delay, then every interval, until the release", kRate,
       {{0, true, kB}, {600, false, kB}}, 1000,
       {{500, kB}, {540, kB}, {580, kB}}},
      {"another key's release changes nothing", kRate,
       {{0, true, kB}, {520, false, kC}, {590, false, kB}}, 1000,
       {{500, kB}, {540, kB}, {580, kB}}},
      {"Shift tapped mid-hold: the key goes on repeating", kRate,
       {{0, true, kB}, {550, true, kShift, false}, {600, false, kShift}, {650, false, kB}}, 1000,
       {{500, kB}, {540, kB}, {580, kB}, {620, kB}}},
      {"Shift held first: the key repeats all the same", kRate,
       {{0, true, kShift, false}, {100, true, kB}, {700, false, kB}}, 1000,
       {{600, kB}, {640, kB}, {680, kB}}},
      {"a second repeating key takes over with its own delay", kRate,
       {{0, true, kB}, {520, true, kC}, {1100, false, kC}}, 1200,
       {{500, kB}, {1020, kC}, {1060, kC}}},
      {"releasing the newer key does not bring the older one back", kRate,
       {{0, true, kB}, {100, true, kC}, {300, false, kC}}, 1500,
       {}},
      {"a modifier alone never repeats", kRate, {{0, true, kShift, false}}, 1500, {}},
      {"repeat switched off", {500ms, 40ms, false}, {{0, true, kB}}, 1500, {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(replay(c), c.repeats) << c.name;
  }
}

TEST(KeyRepeat, AfterAStallRepeatsOnceNotForEveryMissedInterval) {
  KeyRepeat repeat;
  repeat.set_rate(kRate);
  const auto t0 = KeyRepeat::Clock::time_point{} + 10s;
  repeat.press(kB, true, t0);
  EXPECT_EQ(repeat.take_due(t0 + 60s), kB);
  EXPECT_EQ(repeat.take_due(t0 + 60s), std::nullopt);
  EXPECT_EQ(repeat.deadline(), t0 + 60s + 40ms);
}

}  // namespace
}  // namespace mimble::gtk
