#include "platform/linux/input/x11_key_table.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/input/key_table.h"

namespace mimble::gtk {
namespace {

// An X key position and the code it has on Windows.
struct PositionKey {
  std::string_view name;
  unsigned vk;
  unsigned vk_without_num_lock;  // keypad keys only; 0 elsewhere
};

using vk::digit;
using vk::function_key;
using vk::keypad_digit;
using vk::letter;

// Sorted by name for binary search.
constexpr auto kKeys = [] {
  std::array<PositionKey, 122> keys{{
      {"AB01", letter('Z'), 0}, {"AB02", letter('X'), 0}, {"AB03", letter('C'), 0},
      {"AB04", letter('V'), 0}, {"AB05", letter('B'), 0}, {"AB06", letter('N'), 0},
      {"AB07", letter('M'), 0}, {"AB08", vk::kComma, 0}, {"AB09", vk::kDot, 0},
      {"AB10", vk::kSlash, 0},
      {"AC01", letter('A'), 0}, {"AC02", letter('S'), 0}, {"AC03", letter('D'), 0},
      {"AC04", letter('F'), 0}, {"AC05", letter('G'), 0}, {"AC06", letter('H'), 0},
      {"AC07", letter('J'), 0}, {"AC08", letter('K'), 0}, {"AC09", letter('L'), 0},
      {"AC10", vk::kSemiColon, 0}, {"AC11", vk::kQuote, 0}, {"AC12", vk::kBackSlash, 0},
      {"AD01", letter('Q'), 0}, {"AD02", letter('W'), 0}, {"AD03", letter('E'), 0},
      {"AD04", letter('R'), 0}, {"AD05", letter('T'), 0}, {"AD06", letter('Y'), 0},
      {"AD07", letter('U'), 0}, {"AD08", letter('I'), 0}, {"AD09", letter('O'), 0},
      {"AD10", letter('P'), 0}, {"AD11", vk::kLeftBracket, 0}, {"AD12", vk::kRightBracket, 0},
      {"AE01", digit(1), 0}, {"AE02", digit(2), 0}, {"AE03", digit(3), 0},
      {"AE04", digit(4), 0}, {"AE05", digit(5), 0}, {"AE06", digit(6), 0},
      {"AE07", digit(7), 0}, {"AE08", digit(8), 0}, {"AE09", digit(9), 0},
      {"AE10", digit(0), 0}, {"AE11", vk::kMinus, 0}, {"AE12", vk::kEqual, 0},
      {"BKSL", vk::kBackSlash, 0}, {"BKSP", vk::kBackspace, 0}, {"CAPS", vk::kCapsLock, 0},
      {"COMP", vk::kContextMenu, 0}, {"DELE", vk::kDelete, 0}, {"DOWN", vk::kDownArrow, 0},
      {"END", vk::kEnd, 0}, {"ESC", vk::kEscape, 0},
      {"FK01", function_key(1), 0}, {"FK02", function_key(2), 0}, {"FK03", function_key(3), 0},
      {"FK04", function_key(4), 0}, {"FK05", function_key(5), 0}, {"FK06", function_key(6), 0},
      {"FK07", function_key(7), 0}, {"FK08", function_key(8), 0}, {"FK09", function_key(9), 0},
      {"FK10", function_key(10), 0}, {"FK11", function_key(11), 0}, {"FK12", function_key(12), 0},
      {"FK13", function_key(13), 0}, {"FK14", function_key(14), 0}, {"FK15", function_key(15), 0},
      {"FK16", function_key(16), 0}, {"FK17", function_key(17), 0}, {"FK18", function_key(18), 0},
      {"FK19", function_key(19), 0}, {"FK20", function_key(20), 0}, {"FK21", function_key(21), 0},
      {"FK22", function_key(22), 0}, {"FK23", function_key(23), 0}, {"FK24", function_key(24), 0},
      {"HOME", vk::kHome, 0}, {"INS", vk::kInsert, 0},
      {"KP0", keypad_digit(0), vk::kInsert}, {"KP1", keypad_digit(1), vk::kEnd},
      {"KP2", keypad_digit(2), vk::kDownArrow}, {"KP3", keypad_digit(3), vk::kPageDown},
      {"KP4", keypad_digit(4), vk::kLeftArrow}, {"KP5", keypad_digit(5), vk::kClear},
      {"KP6", keypad_digit(6), vk::kRightArrow}, {"KP7", keypad_digit(7), vk::kHome},
      {"KP8", keypad_digit(8), vk::kUpArrow}, {"KP9", keypad_digit(9), vk::kPageUp},
      {"KPAD", vk::kKpPlus, 0}, {"KPDL", vk::kKpDelete, vk::kDelete}, {"KPDV", vk::kKpDivide, 0},
      {"KPEN", vk::kReturn, 0}, {"KPMU", vk::kKpMultiply, 0}, {"KPSU", vk::kKpMinus, 0},
      {"LALT", vk::kAlt, 0}, {"LCTL", vk::kControlLeft, 0}, {"LEFT", vk::kLeftArrow, 0},
      {"LFSH", vk::kShiftLeft, 0}, {"LSGT", vk::kIntlBackslash, 0}, {"LWIN", vk::kMetaLeft, 0},
      {"MENU", vk::kContextMenu, 0}, {"MUTE", vk::kVolumeMute, 0}, {"NMLK", vk::kNumLock, 0},
      {"PAUS", vk::kPause, 0}, {"PGDN", vk::kPageDown, 0}, {"PGUP", vk::kPageUp, 0},
      {"PRSC", vk::kPrintScreen, 0}, {"RALT", vk::kAltGr, 0}, {"RCTL", vk::kControlRight, 0},
      {"RGHT", vk::kRightArrow, 0}, {"RTRN", vk::kReturn, 0}, {"RTSH", vk::kShiftRight, 0},
      {"RWIN", vk::kRightWindows, 0}, {"SCLK", vk::kScrollLock, 0}, {"SPCE", vk::kSpace, 0},
      {"TAB", vk::kTab, 0}, {"TLDE", vk::kBackQuote, 0}, {"UP", vk::kUpArrow, 0},
      {"VOL-", vk::kVolumeDown, 0}, {"VOL+", vk::kVolumeUp, 0},
  }};
  std::ranges::sort(keys, {}, &PositionKey::name);
  return keys;
}();

bool is_keypad_digit(xkb_keysym_t keysym) {
  return (keysym >= XKB_KEY_KP_0 && keysym <= XKB_KEY_KP_9) || keysym == XKB_KEY_KP_Decimal ||
         keysym == XKB_KEY_KP_Separator;
}

}  // namespace

unsigned position_virtual_key(std::string_view key_name, xkb_keysym_t keysym) {
  const auto it = std::ranges::lower_bound(kKeys, key_name, {}, &PositionKey::name);
  if (it == kKeys.end() || it->name != key_name) return 0;
  if (it->vk_without_num_lock != 0 && !is_keypad_digit(keysym)) return it->vk_without_num_lock;
  return it->vk;
}

std::optional<unsigned> character_virtual_key(xkb_keysym_t base) {
  if (base >= XKB_KEY_a && base <= XKB_KEY_z) return vk::kKeyA + (base - XKB_KEY_a);
  if (base >= XKB_KEY_A && base <= XKB_KEY_Z) return vk::kKeyA + (base - XKB_KEY_A);
  if (base >= XKB_KEY_0 && base <= XKB_KEY_9) return vk::digit(base - XKB_KEY_0);
  // The punctuation keys of the US layout, by the character each types unshifted.
  switch (base) {
    case XKB_KEY_semicolon: return vk::kSemiColon;
    case XKB_KEY_equal: return vk::kEqual;
    case XKB_KEY_comma: return vk::kComma;
    case XKB_KEY_minus: return vk::kMinus;
    case XKB_KEY_period: return vk::kDot;
    case XKB_KEY_slash: return vk::kSlash;
    case XKB_KEY_grave: return vk::kBackQuote;
    case XKB_KEY_bracketleft: return vk::kLeftBracket;
    case XKB_KEY_backslash: return vk::kBackSlash;
    case XKB_KEY_bracketright: return vk::kRightBracket;
    case XKB_KEY_apostrophe: return vk::kQuote;
    default: return std::nullopt;
  }
}

unsigned virtual_key_for(std::string_view key_name, xkb_keysym_t base, xkb_keysym_t keysym) {
  if (auto vk = character_virtual_key(base)) return *vk;
  return position_virtual_key(key_name, keysym);
}

}  // namespace mimble::gtk
