#include "core/input/key_names.h"

#include <map>

#include <gtest/gtest.h>

#include "core/input/key_table.h"

namespace mimble {
namespace {

// Every named row of the key-name table.
const std::map<unsigned, std::string> kNamed = {
    {8, "Backspace"},     {9, "Tab"},           {13, "Return"},       {19, "Pause"},
    {20, "CapsLock"},     {27, "Escape"},       {32, "Space"},        {33, "PageUp"},
    {34, "PageDown"},     {35, "End"},          {36, "Home"},         {37, "LeftArrow"},
    {38, "UpArrow"},      {39, "RightArrow"},   {40, "DownArrow"},    {44, "PrintScreen"},
    {45, "Insert"},       {46, "Delete"},       {48, "Num0"},         {49, "Num1"},
    {50, "Num2"},         {51, "Num3"},         {52, "Num4"},         {53, "Num5"},
    {54, "Num6"},         {55, "Num7"},         {56, "Num8"},         {57, "Num9"},
    {65, "KeyA"},         {66, "KeyB"},         {67, "KeyC"},         {68, "KeyD"},
    {69, "KeyE"},         {70, "KeyF"},         {71, "KeyG"},         {72, "KeyH"},
    {73, "KeyI"},         {74, "KeyJ"},         {75, "KeyK"},         {76, "KeyL"},
    {77, "KeyM"},         {78, "KeyN"},         {79, "KeyO"},         {80, "KeyP"},
    {81, "KeyQ"},         {82, "KeyR"},         {83, "KeyS"},         {84, "KeyT"},
    {85, "KeyU"},         {86, "KeyV"},         {87, "KeyW"},         {88, "KeyX"},
    {89, "KeyY"},         {90, "KeyZ"},         {91, "MetaLeft"},     {96, "Kp0"},
    {97, "Kp1"},          {98, "Kp2"},          {99, "Kp3"},          {100, "Kp4"},
    {101, "Kp5"},         {102, "Kp6"},         {103, "Kp7"},         {104, "Kp8"},
    {105, "Kp9"},         {106, "KpMultiply"},  {107, "KpPlus"},      {109, "KpMinus"},
    {110, "KpDelete"},    {111, "KpDivide"},    {112, "F1"},          {113, "F2"},
    {114, "F3"},          {115, "F4"},          {116, "F5"},          {117, "F6"},
    {118, "F7"},          {119, "F8"},          {120, "F9"},          {121, "F10"},
    {122, "F11"},         {123, "F12"},         {144, "NumLock"},     {145, "ScrollLock"},
    {160, "ShiftLeft"},   {161, "ShiftRight"},  {162, "ControlLeft"}, {163, "ControlRight"},
    {164, "Alt"},         {165, "AltGr"},       {186, "SemiColon"},   {187, "Equal"},
    {188, "Comma"},       {189, "Minus"},       {190, "Dot"},         {191, "Slash"},
    {192, "BackQuote"},   {219, "LeftBracket"}, {220, "BackSlash"},   {221, "RightBracket"},
    {222, "Quote"},       {226, "IntlBackslash"},
};

TEST(KeyCode, EveryVirtualKeyCodeGetsItsNameOrUnknown) {
  for (unsigned vk = 0; vk < 1024; ++vk) {
    const auto row = kNamed.find(vk);
    const std::string expected =
        row != kNamed.end() ? row->second : "Unknown(" + std::to_string(vk) + ")";
    EXPECT_EQ(key_code(vk), expected) << "vk " << vk;
    EXPECT_EQ(named_key(vk).has_value(), row != kNamed.end()) << "vk " << vk;
  }
}

TEST(KeyCode, UnknownKeysCarryTheirCodeInDecimal) {
  const std::pair<unsigned, std::string> cases[] = {
      {92, "Unknown(92)"},    // right Windows key
      {93, "Unknown(93)"},    // context-menu key
      {108, "Unknown(108)"},  // keypad separator, between KpPlus and KpMinus
      {0, "Unknown(0)"},
      {255, "Unknown(255)"},
      {4294967295u, "Unknown(4294967295)"},
  };
  for (const auto& [vk, code] : cases) EXPECT_EQ(key_code(vk), code);
}

TEST(KeyTable, EachEntryIsFoundByItsNameAndItsCode) {
  for (const KeyEntry& entry : key_table()) {
    EXPECT_EQ(key_with_code(entry.code), &entry) << entry.code;
    if (entry.vk) {
      EXPECT_EQ(key_with_vk(*entry.vk), &entry) << entry.code;
    }
  }
  // Names the pages know that no code goes out as.
  for (const char* code : {"MetaRight", "KpReturn"}) {
    ASSERT_NE(key_with_code(code), nullptr) << code;
    EXPECT_EQ(key_with_code(code)->vk, std::nullopt) << code;
  }
  EXPECT_EQ(key_with_code("Unknown(93)"), nullptr);
  EXPECT_EQ(key_with_vk(vk::kContextMenu), nullptr);
}

}  // namespace
}  // namespace mimble
