#include "core/input/pet_input.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace mimble {
namespace {

TEST(PetInputJson, KeyPressesFromCodeAndTypedText) {
  const std::tuple<unsigned, std::optional<std::string_view>, std::string> cases[] = {
      {65, "a", R"({"type":"keyDown","code":"KeyA","label":"A"})"},
      {49, "!", R"({"type":"keyDown","code":"Num1","label":"!"})"},
      {67, "\x03", R"({"type":"keyDown","code":"KeyC","label":"C"})"},
      {103, "7", R"({"type":"keyDown","code":"Kp7","label":"7"})"},
      {93, std::nullopt, R"j({"type":"keyDown","code":"Unknown(93)","label":"Unkn"})j"},
      {32, " ", "{\"type\":\"keyDown\",\"code\":\"Space\",\"label\":\"\u2423\"}"},
      {222, "\"", R"({"type":"keyDown","code":"Quote","label":"\""})"},
      {220, "\\", R"({"type":"keyDown","code":"BackSlash","label":"\\"})"},
      {219, "\u00FC", "{\"type\":\"keyDown\",\"code\":\"LeftBracket\",\"label\":\"\u00DC\"}"},
  };
  for (const auto& [vk, text, json] : cases) {
    EXPECT_EQ(key_down_payload(vk, text), json) << "vk " << vk;
  }
}

TEST(PetInputJson, OtherEvents) {
  const std::pair<std::string, std::string> cases[] = {
      {key_up_json("KeyA"), R"({"type":"keyUp","code":"KeyA"})"},
      {button_json(MouseButton::Left, true), R"({"type":"mouseDown","button":"left"})"},
      {button_json(MouseButton::Right, false), R"({"type":"mouseUp","button":"right"})"},
      {button_json(MouseButton::Middle, true), R"({"type":"mouseDown","button":"middle"})"},
      {button_json(MouseButton::Other, true), R"({"type":"mouseDown","button":"other"})"},
      {button_json(MouseButton::Other, false), R"({"type":"mouseUp","button":"other"})"},
      {move_json(1280, -40), R"({"type":"move","x":1280,"y":-40})"},
      {move_json(-1920, 0), R"({"type":"move","x":-1920,"y":0})"},
      {move_json(2147483647, -2147483647), R"({"type":"move","x":2147483647,"y":-2147483647})"},
  };
  for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(PetInputJson, WheelTurnsGoOutAsTheirNotchesVerticallyOnly) {
  // Each hook counts the notches in its system's unit (see tests/windows/input and
  // tests/linux/input for those rules).
  const std::tuple<long, bool, long> cases[] = {
      {1, false, 1}, {2, false, 2}, {-1, false, -1}, {-2, false, -2}, {0, false, 0},
      {3, false, 3}, {1, true, 0},  {-3, true, 0},
  };
  for (const auto& [notches, horizontal, dy] : cases) {
    EXPECT_EQ(wheel_json(notches, horizontal), R"({"type":"wheel","dy":)" + std::to_string(dy) + "}")
        << notches << (horizontal ? " horizontal" : "");
  }
}

TEST(PetInputJson, StringsAreEscapedAndRoundTrip) {
  const std::pair<std::string, std::string> cases[] = {
      {"plain", R"("plain")"},
      {"\"", R"("\"")"},
      {"\\", R"("\\")"},
      {"a\nb\tc\rd\be\ff", R"("a\nb\tc\rd\be\ff")"},
      {std::string("\0\x01\x1f", 3), R"("\u0000\u0001\u001f")"},
      {"\u00E9\u2423", "\"\u00E9\u2423\""},
      {"</script>", R"("</script>")"},
  };
  for (const auto& [text, json] : cases) {
    std::string out;
    append_json_string(out, text);
    EXPECT_EQ(out, json);
  }
  // Every ASCII character survives a round trip through a JSON parser.
  std::string all;
  for (int c = 0; c < 128; ++c) all.push_back(static_cast<char>(c));
  std::string out;
  append_json_string(out, all);
  EXPECT_EQ(nlohmann::json::parse(out).get<std::string>(), all);
}

}  // namespace
}  // namespace mimble
