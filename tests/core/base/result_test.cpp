#include "core/base/result.h"

#include <gtest/gtest.h>

#include <memory>

namespace mimble {
namespace {

Result<int> half(int n) {
  if (n % 2 != 0) return fail(std::to_string(n) + " is odd");
  return n / 2;
}

// An error passes up through callers of other result types unchanged.
Result<std::string> quarter_text(int n) {
  const auto first = half(n);
  if (!first) return first.failure();
  const auto second = half(*first);
  if (!second) return second.failure();
  return std::to_string(*second);
}

Result<> check(bool good) {
  if (!good) return fail("not good");
  return {};
}

TEST(Result, HoldsAValueOrAnError) {
  const auto even = half(8);
  ASSERT_TRUE(even.ok());
  EXPECT_EQ(*even, 4);
  const auto odd = half(7);
  ASSERT_FALSE(odd);
  EXPECT_EQ(odd.error(), "7 is odd");

  EXPECT_EQ(quarter_text(12).value(), "3");
  EXPECT_EQ(quarter_text(6).error(), "3 is odd");
  EXPECT_EQ(quarter_text(5).error(), "5 is odd");
}

TEST(Result, WithoutAValueIsSuccessOrAnError) {
  EXPECT_TRUE(check(true).ok());
  const Result<> bad = check(false);
  EXPECT_FALSE(bad);
  EXPECT_EQ(bad.error(), "not good");
  const Result<int> passed_on = bad.failure();
  EXPECT_EQ(passed_on.error(), "not good");
}

TEST(Result, MovesItsValueOut) {
  Result<std::unique_ptr<int>> made = std::make_unique<int>(3);
  ASSERT_TRUE(made);
  const std::unique_ptr<int> taken = std::move(made).value();
  EXPECT_EQ(*taken, 3);
  // A value that is itself text is never mistaken for an error.
  const Result<std::string> text = std::string("fine");
  EXPECT_TRUE(text.ok());
  EXPECT_EQ(text->size(), 4u);
}

}  // namespace
}  // namespace mimble
