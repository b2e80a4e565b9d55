// What a page may hand over is made safe to parse: repaired text, bounded depth and width.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/bridge/page_json.h"

namespace mimble {
namespace {

std::string nested(std::size_t levels) { return std::string(levels, '[') + std::string(levels, ']'); }

struct Repair {
  const char* name;
  std::string in;
  std::string out;
};

class PageJsonRepair : public testing::TestWithParam<Repair> {};

TEST_P(PageJsonRepair, StringsDecodeAsABrowserDoes) {
  const auto result = guard_page_json(GetParam().in);
  EXPECT_EQ(result.text, GetParam().out);
  EXPECT_FALSE(result.problem);
  EXPECT_FALSE(nlohmann::json::parse(result.text, nullptr, false).is_discarded()) << result.text;
}

INSTANTIATE_TEST_SUITE_P(
    Table, PageJsonRepair,
    testing::Values(
        Repair{"pair", R"(["\ud83d\ude00"])", R"(["\ud83d\ude00"])"},
        Repair{"lone_high", R"(["a\ud83db"])", R"(["a\ufffdb"])"},
        Repair{"lone_high_at_end", R"(["\ud83d"])", R"(["\ufffd"])"},
        Repair{"high_then_high", R"(["\ud83d\ud83d\ude00"])", R"(["\ufffd\ud83d\ude00"])"},
        Repair{"lone_low", R"(["\ude00x"])", R"(["\ufffdx"])"},
        Repair{"raw_surrogate", "[\"\xED\xA0\xBD\"]", "[\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\"]"},
        Repair{"stray_byte", "[\"a\xFF" "b\"]", "[\"a\xEF\xBF\xBD" "b\"]"},
        Repair{"valid_utf8", "[\"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\"]", "[\"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\"]"},
        Repair{"brackets_in_strings", R"({"a":"[[{{\"]]"})", R"({"a":"[[{{\"]]"})"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PageJsonBounds, OverDeepValueOfAMemberBecomesNullAndTheRestStays) {
  const std::string text = R"({"t":"invoke","id":4,"args":)" + nested(100000) + R"(,"cmd":"x"})";
  const auto result = guard_page_json(text);
  EXPECT_EQ(result.text, R"({"t":"invoke","id":4,"args":null,"cmd":"x"})");
  ASSERT_TRUE(result.problem);
  EXPECT_NE(result.problem->find("deeper than 32"), std::string::npos);
  // At the bound itself nothing is left out.
  const std::string deepest = "{\"a\":" + nested(kMaxPageJsonDepth - 1) + "}";
  EXPECT_EQ(guard_page_json(deepest).text, deepest);
  EXPECT_FALSE(guard_page_json(deepest).problem);
}

TEST(PageJsonBounds, TooManyMembers) {
  std::string wide = R"({"id":1,"args":{)";
  for (int i = 0; i < 50000; ++i) wide += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":0";
  wide += R"(},"cmd":"x"})";
  auto result = guard_page_json(wide);
  EXPECT_EQ(result.text, R"({"id":1,"args":null,"cmd":"x"})");
  EXPECT_TRUE(result.problem);

  // Of the message's own members, the first ones are kept.
  std::string flat = R"({"id":2)";
  for (int i = 0; i < 5000; ++i) flat += ",\"k" + std::to_string(i) + "\":0";
  flat += "}";
  result = guard_page_json(flat);
  EXPECT_TRUE(result.problem);
  const auto parsed = nlohmann::json::parse(result.text, nullptr, false);
  ASSERT_TRUE(parsed.is_object()) << result.text.substr(0, 80);
  EXPECT_EQ(parsed.size(), kMaxPageJsonMembers);
  EXPECT_EQ(parsed["id"], 2);
}

TEST(PageJsonBounds, OversizeMessageKeepsItsShortMembers) {
  const std::string text = R"({"t":"invoke","id":9,"args":{"s":")" + std::string(2 << 20, 'a') +
                           R"("},"cmd":"set_hidden"})";
  const auto result = guard_page_json(text);
  EXPECT_EQ(result.text, R"({"t":"invoke","id":9,"args":null,"cmd":"set_hidden"})");
  EXPECT_TRUE(result.problem);
}

}  // namespace
}  // namespace mimble
