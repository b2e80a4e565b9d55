// The mouse hook's wheel delta, in whole notches, and the pet-input it becomes.
#include "platform/windows/input/wheel_notches.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "core/input/pet_input.h"

namespace mimble::win32 {
namespace {

TEST(WheelNotches, TruncateTowardZero) {
  // The hook's delta, whether the turn is horizontal, its notches, and the "dy" that goes out.
  const std::tuple<long, bool, long, long> cases[] = {
      {120, false, 1, 1},   {240, false, 2, 2},   {-120, false, -1, -1}, {-240, false, -2, -2},
      {119, false, 0, 0},   {-119, false, 0, 0},  {239, false, 1, 1},    {-239, false, -1, -1},
      {0, false, 0, 0},     {120, true, 1, 0},    {-360, true, -3, 0},   {360, false, 3, 3},
  };
  for (const auto& [delta, horizontal, notches, dy] : cases) {
    EXPECT_EQ(wheel_notches(delta), notches) << delta;
    const std::string sent = R"({"type":"wheel","dy":)" + std::to_string(dy) + "}";
    EXPECT_EQ(wheel_json(wheel_notches(delta), horizontal), sent) << delta << (horizontal ? " horizontal" : "");
  }
}

}  // namespace
}  // namespace mimble::win32
