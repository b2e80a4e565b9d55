// Which part of a window takes the pointer: the page's rectangles as whole physical pixels
// from the window's corner, and the click-through state over them.
#include "platform/windows/input_region.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace mimble::win32 {
namespace {

std::string text(const PointerInput& input) {
  std::ostringstream out;
  out << (input.passes_through ? "through" : "takes");
  if (!input.region) out << " whole";
  for (const RECT& r : input.region.value_or(std::vector<RECT>{})) {
    out << " " << r.left << "," << r.top << "-" << r.right << "," << r.bottom;
  }
  return out.str();
}

TEST(InputRegion, FromThePagesRectanglesAndClickThrough) {
  using Rects = std::optional<std::vector<LogicalRect>>;
  const Rects two = std::vector<LogicalRect>{{10, 20, 100, 50.5}, {-4, 150.25, 40, 40}};
  struct Case {
    const char* name;
    bool click_through;
    Rects rects;
    UINT dpi;
    POINT offset;
    std::string expected;
  };
  const Case cases[] = {
      {"no region yet: the whole window", false, std::nullopt, 96, {0, 0}, "takes whole"},
      {"whole pixels that cover each rectangle", false, two, 96, {0, 0}, "takes 10,20-110,71 -4,150-36,191"},
      {"scaled by the window's scale", false, two, 144, {0, 0}, "takes 15,30-165,106 -6,225-54,286"},
      {"from the window's corner, past its frame", false, two, 96, {8, 31}, "takes 18,51-118,102 4,181-44,222"},
      {"click-through: nothing, and the window whole", true, two, 96, {0, 0}, "through whole"},
      {"click-through before any region", true, std::nullopt, 96, {0, 0}, "through whole"},
      {"no rectangles: nothing, and the window whole", false, std::vector<LogicalRect>{}, 96, {0, 0},
       "through whole"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(text(pointer_input(c.click_through, c.rects, c.dpi, c.offset)), c.expected) << c.name;
  }
}

}  // namespace
}  // namespace mimble::win32
