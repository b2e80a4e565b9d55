// The part of the typed text that leans on the system: its Unicode normalization under the
// listener's dead-key composition. (The UTF-8 the pages get is written by the label rule:
// tests/core/input/label_test.cpp, and upper_case_test.cpp here.)
#include "platform/windows/input/typed_text.h"

#include <gtest/gtest.h>

namespace mimble::win32 {
namespace {

TEST(TypedText, DeadKeysComposeWithTheSystemsNormalization) {
  struct Case {
    char16_t accent;
    std::u16string typed;
    std::u16string result;
  };
  const Case cases[] = {
      {u'\u00B4', u"e", u"\u00E9"}, {u'\u02C7', u"c", u"\u010D"}, {u'^', u"O", u"\u00D4"},
      {u'~', u"n", u"\u00F1"},      {u'\u00B4', u"x", u"\u00B4x"}, {u'\u00B4', u"\u00E9", u"\u00E9"},
  };
  const Normalization system = system_normalization();
  for (const Case& c : cases) {
    DeadKeys dead;
    dead.dead(c.accent);
    EXPECT_EQ(dead.typed(c.typed, system), c.result) << int(c.accent);
  }
}

}  // namespace
}  // namespace mimble::win32
