// What other programs hand over the bus, read as what it must be: each reader against the
// values a sender might put in its place.
#include "platform/linux/bus_values.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/linux/handle.h"

namespace mimble::gtk {
namespace {

using VariantPtr = Handle<GVariant, g_variant_unref>;

// A value from its text form (GVariant's own notation); "" for no value at all.
VariantPtr parsed(const char* text) {
  if (!*text) return VariantPtr();
  GError* error = nullptr;
  GVariant* value = g_variant_parse(nullptr, text, nullptr, nullptr, &error);
  EXPECT_NE(value, nullptr) << text << ": " << (error ? error->message : "");
  g_clear_error(&error);
  return VariantPtr(value ? g_variant_ref_sink(value) : nullptr);
}

TEST(BusValues, ALoneBooleanIsOnlyABooleanAlone) {
  struct Case {
    const char* sent;
    std::optional<bool> read;
  };
  const Case cases[] = {
      {"(true,)", true},
      {"(false,)", false},
      {"", std::nullopt},
      {"true", std::nullopt},          // not in a tuple
      {"(<true>,)", std::nullopt},     // a variant holding it
      {"('yes',)", std::nullopt},      // a string
      {"(int32 1,)", std::nullopt},    // a number
      {"(byte 1,)", std::nullopt},
      {"(true, true)", std::nullopt},  // one too many
      {"()", std::nullopt},
      {"([true],)", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(only_boolean(parsed(c.sent).get()), c.read) << c.sent;
}

TEST(BusValues, ALoneObjectPathIsOnlyAnObjectPathAlone) {
  struct Case {
    const char* sent;
    std::optional<std::string> read;
  };
  const Case cases[] = {
      {"(objectpath '/org/freedesktop/login1/session/_32',)", "/org/freedesktop/login1/session/_32"},
      {"(objectpath '/',)", "/"},
      {"('/org/freedesktop/login1/session/_32',)", std::nullopt},  // a string that looks like one
      {"(objectpath '/a', objectpath '/b')", std::nullopt},
      {"objectpath '/a'", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(only_object_path(parsed(c.sent).get()), c.read) << c.sent;
}

TEST(BusValues, ABooleanPropertyIsOnlyABoolean) {
  struct Case {
    const char* sent;
    std::optional<bool> read;
  };
  const Case cases[] = {
      {"true", true},           {"false", false},         {"", std::nullopt},
      {"'true'", std::nullopt}, {"uint32 1", std::nullopt}, {"<true>", std::nullopt},
      {"(true,)", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(boolean_value(parsed(c.sent).get()), c.read) << c.sent;
}

TEST(BusValues, ASignalOfNothingCarriesNothing) {
  struct Case {
    const char* sent;
    bool nothing;
  };
  const Case cases[] = {{"", true}, {"()", true}, {"('now',)", false}, {"(true,)", false}, {"@() ()", true}};
  for (const Case& c : cases) EXPECT_EQ(no_arguments(parsed(c.sent).get()), c.nothing) << c.sent;
}

}  // namespace
}  // namespace mimble::gtk
