#include "platform/linux/input/x11_key_table.h"

#include <algorithm>
#include <array>
#include <utility>

namespace mimble::gtk {
namespace {

struct KeyEntry {
  std::string_view name;
  unsigned vk;
  unsigned vk_without_num_lock;  // keypad keys only; 0 elsewhere
};

// Sorted by name for binary search.
constexpr auto kKeys = [] {
  std::array<KeyEntry, 122> keys{{
      {"AB01", 'Z', 0}, {"AB02", 'X', 0}, {"AB03", 'C', 0}, {"AB04", 'V', 0},
      {"AB05", 'B', 0}, {"AB06", 'N', 0}, {"AB07", 'M', 0}, {"AB08", 188, 0},
      {"AB09", 190, 0}, {"AB10", 191, 0},
      {"AC01", 'A', 0}, {"AC02", 'S', 0}, {"AC03", 'D', 0}, {"AC04", 'F', 0},
      {"AC05", 'G', 0}, {"AC06", 'H', 0}, {"AC07", 'J', 0}, {"AC08", 'K', 0},
      {"AC09", 'L', 0}, {"AC10", 186, 0}, {"AC11", 222, 0}, {"AC12", 220, 0},
      {"AD01", 'Q', 0}, {"AD02", 'W', 0}, {"AD03", 'E', 0}, {"AD04", 'R', 0},
      {"AD05", 'T', 0}, {"AD06", 'Y', 0}, {"AD07", 'U', 0}, {"AD08", 'I', 0},
      {"AD09", 'O', 0}, {"AD10", 'P', 0}, {"AD11", 219, 0}, {"AD12", 221, 0},
      {"AE01", '1', 0}, {"AE02", '2', 0}, {"AE03", '3', 0}, {"AE04", '4', 0},
      {"AE05", '5', 0}, {"AE06", '6', 0}, {"AE07", '7', 0}, {"AE08", '8', 0},
      {"AE09", '9', 0}, {"AE10", '0', 0}, {"AE11", 189, 0}, {"AE12", 187, 0},
      {"BKSL", 220, 0}, {"BKSP", 8, 0}, {"CAPS", 20, 0}, {"COMP", 93, 0},
      {"DELE", 46, 0}, {"DOWN", 40, 0}, {"END", 35, 0}, {"ESC", 27, 0},
      {"FK01", 112, 0}, {"FK02", 113, 0}, {"FK03", 114, 0}, {"FK04", 115, 0},
      {"FK05", 116, 0}, {"FK06", 117, 0}, {"FK07", 118, 0}, {"FK08", 119, 0},
      {"FK09", 120, 0}, {"FK10", 121, 0}, {"FK11", 122, 0}, {"FK12", 123, 0},
      {"FK13", 124, 0}, {"FK14", 125, 0}, {"FK15", 126, 0}, {"FK16", 127, 0},
      {"FK17", 128, 0}, {"FK18", 129, 0}, {"FK19", 130, 0}, {"FK20", 131, 0},
      {"FK21", 132, 0}, {"FK22", 133, 0}, {"FK23", 134, 0}, {"FK24", 135, 0},
      {"HOME", 36, 0}, {"INS", 45, 0},
      {"KP0", 96, 45}, {"KP1", 97, 35}, {"KP2", 98, 40}, {"KP3", 99, 34},
      {"KP4", 100, 37}, {"KP5", 101, 12}, {"KP6", 102, 39}, {"KP7", 103, 36},
      {"KP8", 104, 38}, {"KP9", 105, 33},
      {"KPAD", 107, 0}, {"KPDL", 110, 46}, {"KPDV", 111, 0}, {"KPEN", 13, 0},
      {"KPMU", 106, 0}, {"KPSU", 109, 0},
      {"LALT", 164, 0}, {"LCTL", 162, 0}, {"LEFT", 37, 0}, {"LFSH", 160, 0},
      {"LSGT", 226, 0}, {"LWIN", 91, 0}, {"MENU", 93, 0}, {"MUTE", 173, 0},
      {"NMLK", 144, 0}, {"PAUS", 19, 0}, {"PGDN", 34, 0}, {"PGUP", 33, 0},
      {"PRSC", 44, 0}, {"RALT", 165, 0}, {"RCTL", 163, 0}, {"RGHT", 39, 0},
      {"RTRN", 13, 0}, {"RTSH", 161, 0}, {"RWIN", 92, 0}, {"SCLK", 145, 0},
      {"SPCE", 32, 0}, {"TAB", 9, 0}, {"TLDE", 192, 0}, {"UP", 38, 0},
      {"VOL-", 174, 0}, {"VOL+", 175, 0},
  }};
  std::ranges::sort(keys, {}, &KeyEntry::name);
  return keys;
}();

bool is_keypad_digit(xkb_keysym_t keysym) {
  return (keysym >= XKB_KEY_KP_0 && keysym <= XKB_KEY_KP_9) || keysym == XKB_KEY_KP_Decimal ||
         keysym == XKB_KEY_KP_Separator;
}

}  // namespace

unsigned position_virtual_key(std::string_view key_name, xkb_keysym_t keysym) {
  const auto it = std::ranges::lower_bound(kKeys, key_name, {}, &KeyEntry::name);
  if (it == kKeys.end() || it->name != key_name) return 0;
  if (it->vk_without_num_lock != 0 && !is_keypad_digit(keysym)) return it->vk_without_num_lock;
  return it->vk;
}

std::optional<unsigned> character_virtual_key(xkb_keysym_t base) {
  if (base >= XKB_KEY_a && base <= XKB_KEY_z) return 'A' + (base - XKB_KEY_a);
  if (base >= XKB_KEY_A && base <= XKB_KEY_Z) return 'A' + (base - XKB_KEY_A);
  if (base >= XKB_KEY_0 && base <= XKB_KEY_9) return '0' + (base - XKB_KEY_0);
  // The punctuation keys of the US layout, by the character each types unshifted.
  switch (base) {
    case XKB_KEY_semicolon: return 186;
    case XKB_KEY_equal: return 187;
    case XKB_KEY_comma: return 188;
    case XKB_KEY_minus: return 189;
    case XKB_KEY_period: return 190;
    case XKB_KEY_slash: return 191;
    case XKB_KEY_grave: return 192;
    case XKB_KEY_bracketleft: return 219;
    case XKB_KEY_backslash: return 220;
    case XKB_KEY_bracketright: return 221;
    case XKB_KEY_apostrophe: return 222;
    default: return std::nullopt;
  }
}

unsigned virtual_key_for(std::string_view key_name, xkb_keysym_t base, xkb_keysym_t keysym) {
  if (auto vk = character_virtual_key(base)) return *vk;
  return position_virtual_key(key_name, keysym);
}

}  // namespace mimble::gtk
