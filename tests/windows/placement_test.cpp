// Where a new window opens and how big it may be there, as pure rules over monitors given in
// physical pixels of the virtual screen.
#include "platform/windows/placement.h"

#include <gtest/gtest.h>

#include <vector>

namespace mimble::windows_shell {
namespace {

// A primary monitor with a taskbar at its bottom, and a second one to its left.
const std::vector<DesktopMonitor> kMonitors = {
    {{-1280, 0, 1280, 1024}, {-1280, 0, 1280, 1024}, false},
    {{0, 0, 1920, 1080}, {0, 0, 1920, 1040}, true},
};

TEST(Placement, WhereANewWindowOpens) {
  struct Case {
    const char* name;
    Placement placement;
    std::optional<DesktopRect> pet;
    std::optional<std::size_t> monitor;
    DesktopRect frame;  // of a 400 × 300 window
  };
  const Case cases[] = {
      {"the pet: the primary work area's corner", Placement::PetCorner, std::nullopt, 1,
       {1920 - 400 - kFirstPlaceMargin, 1040 - 300 - kFirstPlaceMargin, 400, 300}},
      {"beside the pet on its monitor, to its right", Placement::BesidePet, DesktopRect{-1200, 300, 362, 322}, 0,
       {-1200 + 362 + kBesideGap, 311, 400, 300}},
      {"beside the pet in the corner: to its left", Placement::BesidePet, DesktopRect{1534, 694, 362, 322}, 1,
       {1534 - kBesideGap - 400, 705, 400, 300}},
      {"no pet: centred on the primary work area", Placement::BesidePet, std::nullopt, 1, {760, 370, 400, 300}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(opening_monitor(c.placement, c.pet, kMonitors), c.monitor);
    EXPECT_EQ(opening_frame(c.placement, 400, 300, {400, 300}, c.pet, kMonitors), c.frame);
  }
  EXPECT_EQ(opening_monitor(Placement::PetCorner, std::nullopt, {}), std::nullopt);
  EXPECT_EQ(opening_frame(Placement::BesidePet, 400, 300, {400, 300}, std::nullopt, {}), (DesktopRect{0, 0, 400, 300}));
  const std::vector<DesktopMonitor> no_primary(kMonitors.begin(), kMonitors.begin() + 1);
  EXPECT_EQ(opening_monitor(Placement::PetCorner, std::nullopt, no_primary), 0u);
}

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
}  // namespace mimble::windows_shell
