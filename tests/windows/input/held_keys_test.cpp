#include "platform/windows/input/held_keys.h"

#include <gtest/gtest.h>

#include "platform/windows/input/keyboard_state.h"

namespace mimble::win32 {
namespace {

using std::chrono::milliseconds;
using Clock = HeldKeys::Clock;

std::vector<unsigned> codes(const std::vector<HeldKeys::Key>& keys) {
  std::vector<unsigned> out;
  for (const auto& key : keys) out.push_back(key.vk);
  return out;
}

TEST(HeldKeys, AReleaseGoesOutWithTheCodeOfItsPress) {
  HeldKeys held;
  const Clock::time_point t0{};
  EXPECT_EQ(held.press(0x47, 0x67, true, t0).vk, 0x67u);  // keypad 7, Num Lock on
  // Num Lock toggled meanwhile: the repeat and the release keep the first code.
  const HeldKeys::Press repeat = held.press(0x47, 0x24, true, t0);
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
  held.press(1, 0xA0, true, t0);
  held.press(2, 0x41, true, t0);
  held.press(3, 0xA2, false, t0);
  const auto all = held.release_all();
  EXPECT_EQ(codes(all), (std::vector<unsigned>{0xA0, 0x41, 0xA2}));
  EXPECT_FALSE(all[2].reported);
  EXPECT_TRUE(held.empty());
}

TEST(HeldKeys, LostKeysAreThoseUnseenForAWhileThatTheSystemCallsUp) {
  HeldKeys held;
  const Clock::time_point t0{};
  held.press(1, 0xA0, true, t0);                      // Shift, still down
  held.press(2, 0x41, true, t0);                      // A, released out of sight
  held.press(3, 0x42, true, t0 + milliseconds(900));  // B, just pressed
  const auto system_down = [](unsigned vk) { return vk == 0xA0; };
  const auto lost = held.release_lost(t0 + milliseconds(1000), milliseconds(1000), system_down);
  EXPECT_EQ(codes(lost), (std::vector<unsigned>{0x41}));
  EXPECT_EQ(codes(held.keys()), (std::vector<unsigned>{0xA0, 0x42}));
  // A repeat counts as seeing the key again.
  held.press(3, 0x42, true, t0 + milliseconds(1950));
  EXPECT_TRUE(held.release_lost(t0 + milliseconds(2000), milliseconds(1000), system_down).empty());
}

TEST(KeyboardState, HeldKeysAreDownWithTheirGenericCodesAndCapsLockIsAToggle) {
  HeldKeys held;
  held.press(1, 0xA1, true, {});   // right Shift
  held.press(2, 0xA2, false, {});  // AltGr's Ctrl: the layout reads it
  held.press(3, 0xA5, true, {});   // AltGr
  held.press(4, 0x41, true, {});
  const KeyboardState state = keyboard_state(held, true);
  for (unsigned vk : {0xA1u, 0x10u, 0xA2u, 0x11u, 0xA5u, 0x12u, 0x41u}) {
    EXPECT_EQ(state[vk], 0x80) << vk;
  }
  EXPECT_EQ(state[0x14], 0x01);
  EXPECT_EQ(state[0xA0], 0);
  EXPECT_EQ(state[0x42], 0);
  EXPECT_EQ(keyboard_state(HeldKeys{}, false), KeyboardState{});
}

TEST(KeyboardState, CapsLockTogglesOncePerPress) {
  CapsLock caps(false);
  caps.press(false);
  caps.press(true);  // held: repeats
  caps.press(true);
  EXPECT_TRUE(caps.on());
  caps.press(false);
  EXPECT_FALSE(caps.on());
}

}  // namespace
}  // namespace mimble::win32
