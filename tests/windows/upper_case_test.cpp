// Key labels' upper case on Windows: through the system's icu.dll where there is one (under
// Wine, the stand-in tests/windows/run puts in the system folder, with
// MIMBLE_TEST_SYSTEM_ICU=standin), else through the system's one-to-one mapping.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/input/upper_case.h"
#include "platform/windows/text.h"

namespace mimble {
namespace {

TEST(UpperCase, TheFullMappingWithTheSystemsIcuAndOneToOneWithout) {
  const char* icu = std::getenv("MIMBLE_TEST_SYSTEM_ICU");
  const bool full = icu && std::string(icu) == "standin";
  struct Case {
    std::string in, with_icu, without;
  };
  const Case cases[] = {
      {"a", "A", "A"},
      {"\xc3\x9f", "SS", "\xc3\x9f"},                                    // ß
      {"stra\xc3\x9f" "e", "STRASSE", "STRA\xc3\x9f" "E"},                // straße
      {"\xc5\x89", "\xca\xbcN", "\xc5\x89"},                             // ŉ
      {std::string(12, 'x') + "\xc3\x9f\xc3\x9f\xc3\x9f\xc3\x9f\xc3\x9f\xc3\x9f\xc3\x9f\xc3\x9f\xc3\x9f\xc3\x9f",
       std::string(12, 'X') + "SSSSSSSSSSSSSSSSSSSS",
       std::string(12, 'X') + "\xc3\x9f\xc3\x9f\xc3\x9f\xc3\x9f\xc3\x9f\xc3\x9f\xc3\x9f\xc3\x9f\xc3\x9f\xc3\x9f"},  // longer than its input's buffer
      {"1!", "1!", "1!"},
      {"\xf0\x9f\x90\x88", "\xf0\x9f\x90\x88", "\xf0\x9f\x90\x88"},  // a cat: a surrogate pair in UTF-16
      {"", "", ""},
  };
  for (const auto& c : cases) {
    const auto upper = upper_case(c.in);
    ASSERT_TRUE(upper.ok()) << c.in << ": " << upper.error();
    EXPECT_EQ(*upper, full ? c.with_icu : c.without) << c.in << (full ? " (system ICU)" : " (no ICU)");
    // The same text as the layouts type it, UTF-16: the payload's UTF-8 comes out.
    const std::wstring wide = win32::widen(c.in);
    const auto from_utf16 = upper_case(std::u16string_view(reinterpret_cast<const char16_t*>(wide.data()),
                                                           wide.size()));
    ASSERT_TRUE(from_utf16.ok()) << c.in << ": " << from_utf16.error();
    EXPECT_EQ(*from_utf16, full ? c.with_icu : c.without) << c.in << " from UTF-16";
  }
}

}  // namespace
}  // namespace mimble
