#include "platform/windows/input/keyboard_state.h"

#include <gtest/gtest.h>

namespace mimble::win32 {
namespace {

TEST(KeyboardState, HeldKeysAreDownWithTheirGenericCodesAndCapsLockIsAToggle) {
  HeldKeys held;
  held.press({.id = 1, .vk = 0xA1});                     // right Shift
  held.press({.id = 2, .vk = 0xA2, .reported = false});  // AltGr's Ctrl: the layout reads it
  held.press({.id = 3, .vk = 0xA5});                     // AltGr
  held.press({.id = 4, .vk = 0x41});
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
