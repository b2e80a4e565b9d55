// X keys to Windows virtual-key codes: by the layout's character, else by position.
#include "platform/linux/input/x11_key_table.h"

#include <gtest/gtest.h>

namespace mimble::gtk {
namespace {

struct KeyCase {
  const char* name;
  xkb_keysym_t base;    // unshifted, in the current layout
  xkb_keysym_t keysym;  // now
  unsigned vk;
};

TEST(KeyTable, TheLayoutsCharacterOrElseThePosition) {
  const KeyCase cases[] = {
      {"AC01", XKB_KEY_a, XKB_KEY_a, 'A'},
      {"AD01", XKB_KEY_a, XKB_KEY_A, 'A'},          // AZERTY's A, Shift held
      {"AD06", XKB_KEY_z, XKB_KEY_z, 'Z'},          // QWERTZ's Z
      {"AE01", XKB_KEY_ampersand, XKB_KEY_1, '1'},  // AZERTY's digit row keeps its place
      {"AE10", XKB_KEY_0, XKB_KEY_parenright, '0'},
      {"AB08", XKB_KEY_semicolon, XKB_KEY_period, 186},  // AZERTY's ;
      {"AB10", XKB_KEY_minus, XKB_KEY_underscore, 189},  // QWERTZ's -
      {"AD11", XKB_KEY_udiaeresis, XKB_KEY_udiaeresis, 219},  // ü keeps its place
      {"AE11", XKB_KEY_ssharp, XKB_KEY_ssharp, 189},          // ß too
      {"TLDE", XKB_KEY_dead_grave, XKB_KEY_dead_grave, 192},
      {"AC01", XKB_KEY_Cyrillic_ef, XKB_KEY_Cyrillic_ef, 'A'},  // no Latin letter: the place
      {"LSGT", XKB_KEY_less, XKB_KEY_less, 226},
      {"RALT", XKB_KEY_ISO_Level3_Shift, XKB_KEY_ISO_Level3_Shift, 165},
      {"LALT", XKB_KEY_Alt_L, XKB_KEY_Alt_L, 164},
      {"LCTL", XKB_KEY_Control_L, XKB_KEY_Control_L, 162},
      {"RCTL", XKB_KEY_Control_R, XKB_KEY_Control_R, 163},
      {"LWIN", XKB_KEY_Super_L, XKB_KEY_Super_L, 91},
      {"RWIN", XKB_KEY_Super_R, XKB_KEY_Super_R, 92},
      {"COMP", XKB_KEY_Menu, XKB_KEY_Menu, 93},
      {"KPEN", XKB_KEY_KP_Enter, XKB_KEY_KP_Enter, 13},
      {"RTRN", XKB_KEY_Return, XKB_KEY_Return, 13},
      {"KP7", XKB_KEY_KP_Home, XKB_KEY_KP_7, 103},  // Num Lock on
      {"KP7", XKB_KEY_KP_Home, XKB_KEY_KP_Home, 36},
      {"KPDL", XKB_KEY_KP_Delete, XKB_KEY_KP_Decimal, 110},
      {"KPDL", XKB_KEY_KP_Delete, XKB_KEY_KP_Delete, 46},
      {"FK12", XKB_KEY_F12, XKB_KEY_F12, 123},
      {"PRSC", XKB_KEY_Print, XKB_KEY_Print, 44},
      {"VOL-", XKB_KEY_XF86AudioLowerVolume, XKB_KEY_XF86AudioLowerVolume, 174},
      {"VOL+", XKB_KEY_XF86AudioRaiseVolume, XKB_KEY_XF86AudioRaiseVolume, 175},
      {"I120", XKB_KEY_NoSymbol, XKB_KEY_NoSymbol, 0},
      {"", XKB_KEY_NoSymbol, XKB_KEY_NoSymbol, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(virtual_key_for(c.name, c.base, c.keysym), c.vk) << c.name << " " << c.base;
  }
}

}  // namespace
}  // namespace mimble::gtk
