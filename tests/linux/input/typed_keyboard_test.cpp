// What the listener reports for keys typed on real layouts: keymaps compiled by xkbcommon from
// the system's XKB rules (xkb-data), dead keys from the system's compose table; no X server.
#include "platform/linux/input/typed_keyboard.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace mimble::gtk {
namespace {

struct Typed {
  const char* key;  // XKB key name: the position
  unsigned vk;
  std::optional<std::string> text;
};

struct LayoutCase {
  const char* layout;
  std::vector<Typed> presses;  // typed one after another
};

TEST(TypedKeyboard, CodesFollowTheLayoutsLettersAndDeadKeysTypeAsOnWindows) {
  const LayoutCase cases[] = {
      // QWERTZ: Z and Y swapped; ß, ü keep their place's code; dead ^ (left of 1).
      {"de", {{"AD06", 'Z', "z"}}},
      {"de", {{"AB01", 'Y', "y"}}},
      {"de", {{"AE11", 189, "ß"}}},
      {"de", {{"AD11", 219, "ü"}}},
      {"de", {{"AB10", 189, "-"}}},
      {"de", {{"TLDE", 192, "^"}, {"AC01", 'A', "â"}}},
      {"de", {{"TLDE", 192, "^"}, {"AD01", 'Q', "^q"}}},
      {"de", {{"TLDE", 192, "^"}, {"SPCE", 32, "^"}}},
      // Each dead key shows the accent it stands for, not its place's name.
      {"de", {{"AE12", 187, "\u00B4"}, {"AC01", 'A', "\u00E1"}}},
      {"fr", {{"AD11", 219, "^"}, {"AD11", 219, "^"}}},
      // AZERTY: A and Q, Z and W swapped, M right of L; the digit row types symbols; dead ^
      // right of P.
      {"fr", {{"AD01", 'A', "a"}}},
      {"fr", {{"AC01", 'Q', "q"}}},
      {"fr", {{"AB01", 'W', "w"}}},
      {"fr", {{"AC10", 'M', "m"}}},
      {"fr", {{"AE01", '1', "&"}}},
      {"fr", {{"AE02", '2', "é"}}},
      {"fr", {{"AB08", 186, ";"}}},
      {"fr", {{"AD11", 219, "^"}, {"AD03", 'E', "ê"}}},
      {"fr", {{"AD11", 219, "^"}, {"AC01", 'Q', "^q"}}},
      // US: everything by its place; the volume keys have codes of their own.
      {"us", {{"AC01", 'A', "a"}, {"AE11", 189, "-"}}},
      {"us", {{"VOL-", 174, std::nullopt}, {"VOL+", 175, std::nullopt}}},
  };
  for (const auto& c : cases) {
    const xkb_rule_names names{"evdev", "pc105", c.layout, "", ""};
    const auto keyboard = TypedKeyboard::compile(names, "en_US.UTF-8");
    ASSERT_TRUE(keyboard) << "the " << c.layout << " keymap compiles (is xkb-data installed?)";
    for (const Typed& typed : c.presses) {
      const unsigned keycode = keyboard->keycode_of(typed.key);
      ASSERT_NE(keycode, 0u) << typed.key;
      const auto press = keyboard->press(keycode);
      EXPECT_EQ(press.vk, typed.vk) << c.layout << " " << typed.key;
      EXPECT_EQ(press.text, typed.text) << c.layout << " " << typed.key;
    }
  }
}

}  // namespace
}  // namespace mimble::gtk
