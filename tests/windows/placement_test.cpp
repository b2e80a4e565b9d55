// How big a new window may be where it opens, as a pure rule over monitors given in physical
// pixels of the virtual screen.
#include "platform/windows/placement.h"

#include <gtest/gtest.h>


namespace mimble::win32 {
namespace {

TEST(Placement, AnInnerSizeShrinksToFitTheAreaFramed) {
  struct Case {
    SIZE inner, frame;
    SIZE fitted;
  };
  const DesktopRect area{0, 0, 1920, 1040};
  const Case cases[] = {
      {{1000, 740}, {16, 39}, {1000, 740}},     // fits
      {{3280, 2240}, {16, 39}, {1904, 1001}},  // the dashboard's minimum at twice the scale
      {{1000, 1001}, {16, 39}, {1000, 1001}},  // just fits
      {{1000, 740}, {2000, 39}, {1, 740}},     // no room at all: one pixel
  };
  for (const Case& c : cases) {
    const SIZE fitted = fitted_inner(c.inner, c.frame, area);
    EXPECT_EQ(fitted.cx, c.fitted.cx) << c.inner.cx;
    EXPECT_EQ(fitted.cy, c.fitted.cy) << c.inner.cy;
  }
}

TEST(Placement, LogicalToPhysicalPixelsAndRectangles) {
  EXPECT_EQ(to_physical(362, 96), 362);
  EXPECT_EQ(to_physical(362, 144), 543);
  EXPECT_EQ(to_physical(322, 120), 403);  // 402.5 rounds up
  const RECT rect{-1280, 10, -880, 310};
  EXPECT_EQ(desktop_rect(rect), (DesktopRect{-1280, 10, 400, 300}));
  const RECT back = win32_rect(desktop_rect(rect));
  EXPECT_TRUE(EqualRect(&back, &rect));
}

}  // namespace
}  // namespace mimble::win32
