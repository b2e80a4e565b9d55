#include "platform/windows/input/dead_keys.h"

#include <map>

#include <gtest/gtest.h>

namespace mimble::win32 {
namespace {

// Just the compositions the cases need.
const std::map<std::u16string, std::u16string> kComposed = {
    {u"e\u0301", u"\u00E9"}, {u"c\u030C", u"\u010D"}, {u"a\u0308", u"\u00E4"},
    {u"E\u0300", u"\u00C8"}};

Normalization fake_normalization() {
  return {[](std::u16string_view text) {
            const auto it = kComposed.find(std::u16string(text));
            return it == kComposed.end() ? std::u16string(text) : it->second;
          },
          [](std::u16string_view text) {
            for (const auto& [decomposed, composed] : kComposed) {
              if (composed == text) return decomposed;
            }
            return std::u16string(text);
          }};
}

TEST(DeadKeys, TheWaitingAccentGoesOnTheNextCharacter) {
  struct Case {
    const char* name;
    char16_t accent;
    std::u16string typed;
    std::u16string result;
  };
  const Case cases[] = {
      {"acute and e", u'\u00B4', u"e", u"\u00E9"},
      {"caron and c", u'\u02C7', u"c", u"\u010D"},
      {"US-International quotation mark and a", u'"', u"a", u"\u00E4"},
      {"grave and a capital", u'`', u"E", u"\u00C8"},
      {"no such letter: the accent, then the letter", u'\u00B4', u"x", u"\u00B4x"},
      {"a space types the accent alone", u'^', u" ", u"^"},
      {"an accent that is no known accent goes before", u'#', u"e", u"#e"},
      {"already composed by the system", u'\u00B4', u"\u00E9", u"\u00E9"},
      {"already typed in full by the system", u'\u00B4', u"\u00B4x", u"\u00B4x"},
      {"more than one character: the accent goes before", u'\u00B4', u"ee", u"\u00B4ee"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DeadKeys dead;
    EXPECT_EQ(dead.dead(c.accent), std::u16string(1, c.accent));  // what the dead key shows
    EXPECT_TRUE(dead.pending());
    EXPECT_EQ(dead.typed(c.typed, fake_normalization()), c.result);
    EXPECT_FALSE(dead.pending());
    // And the next character is plain again.
    EXPECT_EQ(dead.typed(u"e", fake_normalization()), u"e");
  }
}

TEST(DeadKeys, TwoDeadKeysTypeBothAccents) {
  DeadKeys dead;
  EXPECT_EQ(dead.dead(u'^'), u"^");
  EXPECT_EQ(dead.dead(u'\u00B4'), u"^\u00B4");
  EXPECT_FALSE(dead.pending());
  EXPECT_EQ(dead.dead(u'\u00B4'), u"\u00B4");  // a new sequence
}

TEST(DeadKeys, AResetForgetsTheAccent) {
  DeadKeys dead;
  dead.dead(u'\u00B4');
  dead.reset();
  EXPECT_EQ(dead.typed(u"e", fake_normalization()), u"e");
}

TEST(DeadKeys, EachKnownAccentHasAMark) {
  for (char16_t accent : {u'`', u'\u00B4', u'\'', u'^', u'~', u'\u00A8', u'"', u'\u02C7',
                          u'\u00B8', u'\u02DB', u'\u02DD', u'\u02D8', u'\u02D9', u'\u02DA'}) {
    const char16_t mark = combining_accent(accent);
    EXPECT_GE(mark, u'\u0300') << int(accent);
    EXPECT_LE(mark, u'\u036F') << int(accent);
  }
  EXPECT_EQ(combining_accent(u'a'), 0);
}

}  // namespace
}  // namespace mimble::win32
