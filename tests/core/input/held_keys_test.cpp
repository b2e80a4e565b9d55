// Releases go out with the code of their press, on either platform: the keys below are
// numbered as each platform's hook numbers them (X keycodes, Windows scan codes).
#include "core/input/held_keys.h"

#include <gtest/gtest.h>

#include <vector>

namespace mimble {
namespace {

using std::chrono::milliseconds;
using Clock = HeldKeys::Clock;

std::vector<unsigned> codes(const std::vector<HeldKeys::Key>& keys) {
  std::vector<unsigned> out;
  for (const auto& key : keys) out.push_back(key.vk);
  return out;
}

// X keycodes, from several keyboards (XInput2 devices).
namespace x11_keys {

constexpr unsigned kKp7 = 79;  // the keypad key 7 / Home
constexpr unsigned kA = 38;
constexpr unsigned kVkKp7 = 103;
constexpr unsigned kVkHome = 36;
constexpr unsigned kVkA = 'A';
constexpr int kKeyboard = 7;
constexpr int kOtherKeyboard = 9;

struct Event {
  enum Kind { Press, Release, Unplug } kind;
  unsigned keycode = 0;
  unsigned vk_now = 0;  // for a press: the code the key has at that moment
  int device = kKeyboard;
};

struct HeldCase {
  const char* name;
  std::vector<Event> events;
  // For each event, the codes the listener sends: the press's, the release's (0 when the key
  // was not reported down), or every key released with the unplugged device.
  std::vector<std::vector<unsigned>> sent;
};

TEST(HeldKeys, EveryKeyIsReleasedWithTheCodeOfItsPress) {
  const HeldCase cases[] = {
      {"a keypad key held while Num Lock or Shift changes its code",
       {{Event::Press, kKp7, kVkKp7}, {Event::Release, kKp7}},
       {{kVkKp7}, {kVkKp7}}},
      {"pressed again before its release keeps its first code",
       {{Event::Press, kKp7, kVkKp7}, {Event::Press, kKp7, kVkHome}, {Event::Release, kKp7},
        {Event::Release, kKp7}},
       {{kVkKp7}, {kVkKp7}, {kVkKp7}, {0}}},
      {"a key down before the listener started is not held",
       {{Event::Release, kA}},
       {{0}}},
      {"an unplugged keyboard's keys are released, other keyboards' kept",
       {{Event::Press, kA, kVkA}, {Event::Press, kKp7, kVkKp7, kOtherKeyboard},
        {Event::Unplug, 0, 0, kKeyboard}, {Event::Release, kA}, {Event::Release, kKp7}},
       {{kVkA}, {kVkKp7}, {kVkA}, {0}, {kVkKp7}}},
  };
  for (const auto& c : cases) {
    HeldKeys held;
    std::vector<std::vector<unsigned>> sent;
    for (const Event& event : c.events) {
      switch (event.kind) {
        case Event::Press:
          sent.push_back({held.press({.id = event.keycode, .vk = event.vk_now, .device = event.device}).vk});
          break;
        case Event::Release: {
          const auto released = held.release(event.keycode);
          sent.push_back({released ? released->vk : 0});
          break;
        }
        case Event::Unplug:
          sent.push_back(codes(held.release_device(event.device)));
          break;
      }
    }
    EXPECT_EQ(sent, c.sent) << c.name;
  }
}

TEST(HeldKeys, RepeatsGoOutWithTheCodeOfThePress) {
  HeldKeys held;
  held.press({.id = kKp7, .vk = kVkKp7, .device = kKeyboard});
  EXPECT_EQ(held.code_of(kKp7), kVkKp7);
  EXPECT_EQ(held.code_of(kA), std::nullopt);
  held.release(kKp7);
  EXPECT_EQ(held.code_of(kKp7), std::nullopt);
}

}  // namespace x11_keys

// Windows scan codes, with the time each key was last seen.
namespace windows_keys {

TEST(HeldKeys, AReleaseGoesOutWithTheCodeOfItsPress) {
  HeldKeys held;
  const Clock::time_point t0{};
  EXPECT_EQ(held.press({.id = 0x47, .vk = 0x67, .seen = t0}).vk, 0x67u);  // keypad 7, Num Lock on
  // Num Lock toggled meanwhile: the repeat and the release keep the first code.
  const HeldKeys::Press repeat = held.press({.id = 0x47, .vk = 0x24, .seen = t0});
  EXPECT_EQ(repeat.vk, 0x67u);
  EXPECT_TRUE(repeat.repeat);
  const auto released = held.release(0x47);
  ASSERT_TRUE(released);
  EXPECT_EQ(released->vk, 0x67u);
  EXPECT_FALSE(held.release(0x47));  // pressed before the listener started, or released
  EXPECT_TRUE(held.empty());
}

TEST(HeldKeys, AllKeysGoInTheOrderTheyWerePressed) {
  HeldKeys held;
  const Clock::time_point t0{};
  held.press({.id = 1, .vk = 0xA0, .seen = t0});
  held.press({.id = 2, .vk = 0x41, .seen = t0});
  held.press({.id = 3, .vk = 0xA2, .reported = false, .seen = t0});
  const auto all = held.release_all();
  EXPECT_EQ(codes(all), (std::vector<unsigned>{0xA0, 0x41, 0xA2}));
  EXPECT_FALSE(all[2].reported);
  EXPECT_TRUE(held.empty());
}

TEST(HeldKeys, LostKeysAreThoseUnseenForAWhileThatTheSystemCallsUp) {
  HeldKeys held;
  const Clock::time_point t0{};
  held.press({.id = 1, .vk = 0xA0, .seen = t0});                      // Shift, still down
  held.press({.id = 2, .vk = 0x41, .seen = t0});                      // A, released out of sight
  held.press({.id = 3, .vk = 0x42, .seen = t0 + milliseconds(900)});  // B, just pressed
  const auto system_down = [](unsigned vk) { return vk == 0xA0; };
  const auto lost = held.release_lost(t0 + milliseconds(1000), milliseconds(1000), system_down);
  EXPECT_EQ(codes(lost), (std::vector<unsigned>{0x41}));
  EXPECT_EQ(codes(held.keys()), (std::vector<unsigned>{0xA0, 0x42}));
  // A repeat counts as seeing the key again.
  held.press({.id = 3, .vk = 0x42, .seen = t0 + milliseconds(1950)});
  EXPECT_TRUE(held.release_lost(t0 + milliseconds(2000), milliseconds(1000), system_down).empty());
}

}  // namespace windows_keys

}  // namespace
}  // namespace mimble
