#include "platform/windows/input/low_level_key.h"

#include <gtest/gtest.h>

namespace mimble::win32 {
namespace {

TEST(LowLevelKey, GenericModifierCodesGetTheirSide) {
  struct Case {
    LowLevelKey key;
    unsigned sided;
  };
  const Case cases[] = {
      {{0x10, 0x2A, false}, 0xA0},  // Shift, left scan code
      {{0x10, 0x36, false}, 0xA1},  // Shift, right scan code
      {{0x10, 0, false}, 0xA0},     // injected without a scan code: the left one
      {{0x11, 0x1D, false}, 0xA2},
      {{0x11, 0x1D, true}, 0xA3},
      {{0x12, 0x38, false}, 0xA4},
      {{0x12, 0x38, true}, 0xA5},
      {{0xA1, 0x36, false}, 0xA1},  // already sided
      {{0x41, 0x1E, false}, 0x41},  // any other key
  };
  for (const Case& c : cases) {
    EXPECT_EQ(sided_vk(c.key), c.sided) << c.key.vk << " " << c.key.scan << " " << c.key.extended;
  }
}

TEST(LowLevelKey, OnlyTheMadeUpLeftCtrlOfAltGrIsAltGrs) {
  EXPECT_TRUE(is_altgr_control({0xA2, 0x21D, false}));
  EXPECT_TRUE(is_altgr_control({0x11, 0x21D, false}));
  EXPECT_FALSE(is_altgr_control({0xA2, 0x1D, false}));  // a real left Ctrl
  EXPECT_FALSE(is_altgr_control({0xA3, 0x1D, true}));   // a real right Ctrl
  EXPECT_FALSE(is_altgr_control({0xA5, 0x38, true}));   // AltGr itself
}

TEST(LowLevelKey, AKeyKeepsItsIdentityWhenItsCodeChanges) {
  // Keypad 7 with Num Lock on and off: one key.
  EXPECT_EQ(key_identity({0x67, 0x47, false}), key_identity({0x24, 0x47, false}));
  // Home on the navigation block has the same scan code, extended: another key.
  EXPECT_NE(key_identity({0x24, 0x47, true}), key_identity({0x24, 0x47, false}));
  // Without scan codes, the codes tell keys apart.
  EXPECT_NE(key_identity({0x41, 0, false}), key_identity({0x42, 0, false}));
  EXPECT_EQ(key_identity({0x41, 0, false}), key_identity({0x41, 0, false}));
  // Injected characters are told apart by the character.
  EXPECT_NE(key_identity({0xE7, 0xE9, false}), key_identity({0xE7, 0x61, false}));
  // No scan-code key collides with a code-only or a character key.
  EXPECT_NE(key_identity({0x41, 0, false}), key_identity({0x41, 0x41, false}));
  EXPECT_NE(key_identity({0xE7, 0x1E, false}), key_identity({0x41, 0x1E, false}));
}

TEST(LowLevelKey, InjectedCharactersCarryTheirUnit) {
  EXPECT_EQ(packet_unit({0xE7, 0xE9, false}), std::optional<char16_t>(u'\u00E9'));
  EXPECT_EQ(packet_unit({0xE7, 0xD83D, false}), std::nullopt);  // half of a pair
  EXPECT_EQ(packet_unit({0x41, 0x1E, false}), std::nullopt);    // a key
}

}  // namespace
}  // namespace mimble::win32
