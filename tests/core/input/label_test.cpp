#include "core/input/label.h"

#include <gtest/gtest.h>

namespace mimble {
namespace {

using namespace std::string_literals;

struct LabelCase {
  std::string code;
  std::optional<std::string> text;
  std::string label;
};

void expect_labels(const std::vector<LabelCase>& cases) {
  for (const auto& c : cases) {
    std::optional<std::string_view> text;
    if (c.text) text = *c.text;
    EXPECT_EQ(key_label(c.code, text), c.label)
        << "code " << c.code << ", text " << (c.text ? "\"" + *c.text + "\"" : "none");
  }
}

TEST(KeyLabel, FixedLabelsWinOverTypedText) {
  expect_labels({
      {"Alt", std::nullopt, "alt"},
      {"AltGr", std::nullopt, "alt"},
      {"ControlLeft", std::nullopt, "ctrl"},
      {"ControlRight", std::nullopt, "ctrl"},
      {"ShiftLeft", std::nullopt, "\u21E7"},
      {"ShiftRight", std::nullopt, "\u21E7"},
      {"MetaLeft", std::nullopt, "\u2318"},
      {"MetaRight", std::nullopt, "\u2318"},
      {"Backspace", "\b", "\u232B"},
      {"CapsLock", std::nullopt, "\u21EA"},
      {"Delete", "\x7f", "del"},
      {"Escape", "\x1b", "esc"},
      {"Tab", "\t", "\u21E5"},
      {"Space", " ", "\u2423"},
      {"Return", "\r", "\u23CE"},
      {"KpReturn", "\r", "\u23CE"},
      {"LeftArrow", std::nullopt, "\u2190"},
      {"UpArrow", std::nullopt, "\u2191"},
      {"RightArrow", std::nullopt, "\u2192"},
      {"DownArrow", std::nullopt, "\u2193"},
  });
}

TEST(KeyLabel, TypedTextIsUpperCasedWithTheFullMapping) {
  expect_labels({
      {"KeyA", "a", "A"},
      {"Num1", "!", "!"},            // Shift+1
      {"Kp7", "7", "7"},             // keypad with Num Lock on
      {"KeyS", "\u00DF", "SS"},      // sharp s becomes two letters
      {"KeyF", "\uFB01", "FI"},      // ligature fi
      {"KeyE", "\u00E9", "\u00C9"},  // é from a dead key
      {"KeyI", "i", "I"},            // root locale: no dotted capital I
      {"KeyI", "\u0131", "I"},       // dotless i
      {"KeyN", "\u0149", "\u02BCN"},
      {"KeyW", "\u03C2", "\u03A3"},              // final sigma
      {"KeyD", "\U00010428", "\U00010400"},      // beyond the BMP
      {"KeyA", "ab", "AB"},                      // a key may type several characters
      {"Num7", "{", "{"},
      {"KeyQ", "\u20AC", "\u20AC"},  // no case: unchanged
  });
}

TEST(KeyLabel, LongTypedTextIsConvertedWhole) {
  std::string sharp_s;
  for (int i = 0; i < 25; ++i) sharp_s += "\u00DF";  // 25 characters become 50
  expect_labels({
      {"KeyA", std::string(100, 'a'), std::string(100, 'A')},
      {"KeyS", sharp_s, std::string(50, 'S')},
  });
}

TEST(KeyLabel, ControlCharactersAreRemovedAndTheRestKeptUntrimmed) {
  expect_labels({
      {"KeyC", "\x03", "C"},        // Ctrl+C types a control character
      {"KeyA", "\x01" "a", "A"},
      {"KeyA", "a\x7f", "A"},
      {"KeyA", "a\u0085", "A"},     // C1 control
      {"KeyA", "\u009Fb\u0080", "B"},
      {"KeyA", " a", " A"},         // trimmed only for the emptiness test
      {"KeyA", "a\t ", "A "},
      {"KeyA", "\0a"s, "A"},        // NUL is a control character too
      {"KeyA", "\u00A0", "A"},      // no-break space only
      {"KeyA", " ", "A"},
      {"KeyA", " \t\u3000", "A"},   // white space and a control character only
      {"KeyA", "\x1b\x7f\u0090", "A"},
      {"KeyA", "", "A"},
  });
}

TEST(KeyLabel, TheNameRuleTakesFourCharactersWithoutKeyOrNum) {
  expect_labels({
      {"F5", std::nullopt, "F5"},
      {"F12", std::nullopt, "F12"},
      {"PageDown", std::nullopt, "Page"},
      {"Insert", std::nullopt, "Inse"},
      {"NumLock", std::nullopt, "Lock"},
      {"Num0", std::nullopt, "0"},
      {"KeyZ", std::nullopt, "Z"},
      {"Kp7", std::nullopt, "Kp7"},
      {"KpMultiply", std::nullopt, "KpMu"},
      {"Unknown(93)", std::nullopt, "Unkn"},  // context-menu key
      {"BackQuote", std::nullopt, "Back"},    // a dead key types nothing
      {"ScrollLock", std::nullopt, "Scro"},
  });
}

// Windows' layouts type UTF-16, which the rule reads as it comes and writes once as the
// UTF-8 of the payload.
TEST(KeyLabel, Utf16TextFollowsTheSameRulesAndIsWrittenAsUtf8) {
  struct Utf16Case {
    std::string code;
    std::u16string text;
    std::string label;
  };
  const Utf16Case cases[] = {
      {"KeyE", u"\u00E9", "\u00C9"},
      {"KeyA", u"\U0001F408", "\U0001F408"},  // a surrogate pair, no case
      {"KeyD", u"\U00010428", "\U00010400"},
      {"KeyS", u"\u00DF", "SS"},
      {"KeyF", u"\uFB01", "FI"},
      {"KeyA", u"", "A"},
      {"KeyC", u"\x03", "C"},
      {"KeyA", u"\x01" u"a\x7f", "A"},
      {"KeyA", u" a", " A"},
      {"KeyA", u" \t\u3000", "A"},
      {"Space", u" ", "\u2423"},
      {"Unknown(231)", u"\u00E9", "\u00C9"},  // a character typed without a key
      {"KeyD", std::u16string(1, u'\xD83D'), "D"},   // half of a pair: no text
      {"KeyB", std::u16string{u'b', u'\xDC00'}, "B"},  // the other half alone
      {"KeyE", std::u16string{u'\xD83D', u'e'}, "E"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(key_label(c.code, std::u16string_view(c.text)), c.label) << "code " << c.code;
  }
}

TEST(KeyLabel, TextThatIsNotValidUtf8FallsToTheName) {
  expect_labels({
      {"KeyA", "\xff", "A"},
      {"KeyE", "\xc3", "E"},               // truncated sequence
      {"KeyS", "\xc0\xaf", "S"},           // overlong "/"
      {"KeyD", "\xed\xa0\x80", "D"},       // encoded surrogate
      {"KeyB", "b\xfe", "B"},              // valid start, invalid tail
      {"PageUp", "\x80", "Page"},
  });
}

}  // namespace
}  // namespace mimble
