#include "core/input/key_table.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace mimble {
namespace {

constexpr KeyEntry kSingleKeys[] = {
    {"Backspace", vk::kBackspace, fixed_label("\u232B")},
    {"Tab", vk::kTab, fixed_label("\u21E5")},
    {"Return", vk::kReturn, fixed_label("\u23CE")},
    {"Pause", vk::kPause, kLabelFromText},
    {"CapsLock", vk::kCapsLock, fixed_label("\u21EA")},
    {"Escape", vk::kEscape, fixed_label("esc")},
    {"Space", vk::kSpace, fixed_label("\u2423")},
    {"PageUp", vk::kPageUp, kLabelFromText},
    {"PageDown", vk::kPageDown, kLabelFromText},
    {"End", vk::kEnd, kLabelFromText},
    {"Home", vk::kHome, kLabelFromText},
    {"LeftArrow", vk::kLeftArrow, fixed_label("\u2190")},
    {"UpArrow", vk::kUpArrow, fixed_label("\u2191")},
    {"RightArrow", vk::kRightArrow, fixed_label("\u2192")},
    {"DownArrow", vk::kDownArrow, fixed_label("\u2193")},
    {"PrintScreen", vk::kPrintScreen, kLabelFromText},
    {"Insert", vk::kInsert, kLabelFromText},
    {"Delete", vk::kDelete, fixed_label("del")},
    {"MetaLeft", vk::kMetaLeft, fixed_label("\u2318")},
    {"KpMultiply", vk::kKpMultiply, kLabelFromText},
    {"KpPlus", vk::kKpPlus, kLabelFromText},
    {"KpMinus", vk::kKpMinus, kLabelFromText},
    {"KpDelete", vk::kKpDelete, kLabelFromText},
    {"KpDivide", vk::kKpDivide, kLabelFromText},
    {"NumLock", vk::kNumLock, kLabelFromText},
    {"ScrollLock", vk::kScrollLock, kLabelFromText},
    {"ShiftLeft", vk::kShiftLeft, fixed_label("\u21E7")},
    {"ShiftRight", vk::kShiftRight, fixed_label("\u21E7")},
    {"ControlLeft", vk::kControlLeft, fixed_label("ctrl")},
    {"ControlRight", vk::kControlRight, fixed_label("ctrl")},
    {"Alt", vk::kAlt, fixed_label("alt")},
    {"AltGr", vk::kAltGr, fixed_label("alt")},
    {"SemiColon", vk::kSemiColon, kLabelFromText},
    {"Equal", vk::kEqual, kLabelFromText},
    {"Comma", vk::kComma, kLabelFromText},
    {"Minus", vk::kMinus, kLabelFromText},
    {"Dot", vk::kDot, kLabelFromText},
    {"Slash", vk::kSlash, kLabelFromText},
    {"BackQuote", vk::kBackQuote, kLabelFromText},
    {"LeftBracket", vk::kLeftBracket, kLabelFromText},
    {"BackSlash", vk::kBackSlash, kLabelFromText},
    {"RightBracket", vk::kRightBracket, kLabelFromText},
    {"Quote", vk::kQuote, kLabelFromText},
    {"IntlBackslash", vk::kIntlBackslash, kLabelFromText},
    // Names the pages know that no code goes out as: the right Windows key goes out as
    // "Unknown(92)", and keypad Enter shares the main Enter's code.
    {"MetaRight", std::nullopt, fixed_label("\u2318")},
    {"KpReturn", std::nullopt, fixed_label("\u23CE")},
};

// The keys numbered in runs, each labelled by the text it types.
constexpr std::string_view kDigits[] = {"Num0", "Num1", "Num2", "Num3", "Num4",
                                        "Num5", "Num6", "Num7", "Num8", "Num9"};
constexpr std::string_view kLetters[] = {"KeyA", "KeyB", "KeyC", "KeyD", "KeyE", "KeyF", "KeyG",
                                         "KeyH", "KeyI", "KeyJ", "KeyK", "KeyL", "KeyM", "KeyN",
                                         "KeyO", "KeyP", "KeyQ", "KeyR", "KeyS", "KeyT", "KeyU",
                                         "KeyV", "KeyW", "KeyX", "KeyY", "KeyZ"};
constexpr std::string_view kKeypadDigits[] = {"Kp0", "Kp1", "Kp2", "Kp3", "Kp4",
                                              "Kp5", "Kp6", "Kp7", "Kp8", "Kp9"};
constexpr std::string_view kFunctionKeys[] = {"F1", "F2", "F3", "F4",  "F5",  "F6",
                                              "F7", "F8", "F9", "F10", "F11", "F12"};

struct Run {
  unsigned first;
  std::span<const std::string_view> names;
};
constexpr Run kRuns[] = {
    {vk::kNum0, kDigits}, {vk::kKeyA, kLetters}, {vk::kKp0, kKeypadDigits}, {vk::kF1, kFunctionKeys}};

constexpr std::size_t kEntries = [] {
  std::size_t size = std::size(kSingleKeys);
  for (const Run& run : kRuns) size += run.names.size();
  return size;
}();

constexpr auto kTable = [] {
  std::array<KeyEntry, kEntries> table{};
  std::size_t at = 0;
  for (const KeyEntry& entry : kSingleKeys) table[at++] = entry;
  for (const Run& run : kRuns) {
    for (std::size_t i = 0; i < run.names.size(); ++i) {
      table[at++] = {run.names[i], run.first + static_cast<unsigned>(i), kLabelFromText};
    }
  }
  return table;
}();

// Virtual-key codes are below 256.
constexpr std::size_t kCodes = 256;

constexpr bool each_name_and_code_once() {
  for (std::size_t i = 0; i < kTable.size(); ++i) {
    for (std::size_t j = i + 1; j < kTable.size(); ++j) {
      if (kTable[i].code == kTable[j].code) return false;
      if (kTable[i].vk && kTable[i].vk == kTable[j].vk) return false;
    }
    if (kTable[i].vk && *kTable[i].vk >= kCodes) return false;
  }
  return true;
}
static_assert(each_name_and_code_once());

// Per code, 1 + the place of its entry in the table, or 0.
static_assert(kTable.size() < 255, "each place fits a byte");
constexpr auto kByVk = [] {
  std::array<std::uint8_t, kCodes> places{};
  for (std::size_t i = 0; i < kTable.size(); ++i) {
    if (kTable[i].vk) places[*kTable[i].vk] = static_cast<std::uint8_t>(i + 1);
  }
  return places;
}();

}  // namespace

std::span<const KeyEntry> key_table() { return kTable; }

const KeyEntry* key_with_vk(unsigned vk) {
  if (vk >= kCodes || kByVk[vk] == 0) return nullptr;
  return &kTable[kByVk[vk] - 1];
}

const KeyEntry* key_with_code(std::string_view code) {
  const auto it = std::ranges::find(kTable, code, &KeyEntry::code);
  return it == kTable.end() ? nullptr : &*it;
}

}  // namespace mimble
