// Where the windows go: the pet's first place, kept on the screen, resized about a point, and
// the dashboard beside it, over desktops of one and two monitors with panels.
#include "core/app/placement.h"

#include <gtest/gtest.h>

#include <vector>

namespace mimble {
namespace {

// A 1920 × 1080 monitor with a 40-high panel at the bottom, and a 1280 × 1024 one to its
// right, primary, with a 30-high panel at the top.
const DesktopMonitor kLaptop{{0, 0, 1920, 1080}, {0, 0, 1920, 1040}, false};
const DesktopMonitor kDesk{{1920, 0, 1280, 1024}, {1920, 30, 1280, 994}, true};
const std::vector<DesktopMonitor> kTwo{kLaptop, kDesk};
const std::vector<DesktopMonitor> kOne{{{0, 0, 1920, 1080}, {0, 0, 1920, 1040}, true}};

TEST(Placement, TheFirstPlaceIsThePrimaryWorkAreasBottomRightCornerAMarginIn) {
  EXPECT_EQ(first_place(362, 322, kOne), (DesktopRect{1920 - 362 - 24, 1040 - 322 - 24, 362, 322}));
  EXPECT_EQ(first_place(362, 322, kTwo), (DesktopRect{3200 - 362 - 24, 1024 - 322 - 24, 362, 322}));
  // A pet larger than the area stays in it, its top-left corner first.
  const std::vector<DesktopMonitor> small{{{0, 0, 800, 600}, {0, 0, 800, 560}, true}};
  EXPECT_EQ(first_place(905, 805, small), (DesktopRect{0, 0, 905, 805}));
  EXPECT_EQ(first_place(362, 322, {}), (DesktopRect{0, 0, 362, 322}));
}

TEST(Placement, AWindowIsKeptInsideTheWorkAreaOfTheMonitorItIsMostlyOn) {
  struct Case {
    DesktopRect window;
    DesktopRect kept;
  };
  const Case cases[] = {
      {{100, 100, 362, 322}, {100, 100, 362, 322}},     // inside: unchanged
      {{1700, 900, 362, 322}, {1558, 718, 362, 322}},   // over the laptop's corner and panel
      {{1700, 500, 362, 322}, {1558, 500, 362, 322}},   // across both: into the one it is mostly on
      {{1850, 500, 362, 322}, {1920, 500, 362, 322}},   // mostly on the desk monitor: into it
      {{3000, -50, 362, 322}, {2838, 30, 362, 322}},    // under the desk's top panel and off its edge
      {{5000, 2000, 362, 322}, {2838, 702, 362, 322}},  // where no monitor is: the nearest one
      {{-900, 300, 362, 322}, {0, 300, 362, 322}},      // a monitor that has gone, on the left
      {{500, 500, 2000, 1200}, {0, 0, 2000, 1200}},     // larger than the area: its corner in the area's
  };
  for (const Case& c : cases) EXPECT_EQ(kept_on_screen(c.window, kTwo), c.kept) << c.window.x << "," << c.window.y;
  EXPECT_EQ(kept_on_screen({-900, 300, 362, 322}, {}), (DesktopRect{-900, 300, 362, 322}));
}

TEST(Placement, AResizeKeepsTheAnchoredPointStill) {
  const DesktopRect pet{1000, 600, 362, 322};
  // The bottom centre (the desk) stays where it was.
  const DesktopRect grown = resized_about(pet, 543, 483, 0.5, 1);
  EXPECT_NEAR(grown.x + grown.width / 2.0, pet.x + pet.width / 2.0, 0.5);
  EXPECT_EQ(grown.y + grown.height, pet.y + pet.height);
  // A point at a quarter across and three quarters down (where the pointer was) stays.
  const DesktopRect shrunk = resized_about(pet, 326, 290, 0.25, 0.75);
  EXPECT_NEAR(shrunk.x + 0.25 * shrunk.width, pet.x + 0.25 * pet.width, 0.5);
  EXPECT_NEAR(shrunk.y + 0.75 * shrunk.height, pet.y + 0.75 * pet.height, 0.5);
  // The top-left corner, and fractions beyond the edges taken at them.
  EXPECT_EQ(resized_about(pet, 100, 100, 0, 0), (DesktopRect{1000, 600, 100, 100}));
  EXPECT_EQ(resized_about(pet, 100, 100, 7, -3), (DesktopRect{1262, 600, 100, 100}));
}

TEST(Placement, TheDashboardGoesBesideThePetNeverOverIt) {
  struct Case {
    const char* what;
    DesktopRect pet;
    DesktopRect dashboard;
  };
  const Case cases[] = {
      {"room on the right: level with the pet", {100, 300, 362, 322}, {478, 111, 980, 700}},
      {"at the bottom-right corner: on the left", {1534, 694, 362, 322}, {538, 340, 980, 700}},
      {"on the desk monitor, no side has room: as little of the pet hidden as can be, under the panel",
       {2838, 100, 362, 322}, {1920, 30, 980, 700}},
  };
  for (const Case& c : cases) {
    const DesktopRect placed = placed_beside(c.pet, 980, 700, kTwo);
    EXPECT_EQ(placed, c.dashboard) << c.what;
  }
  // No side has room for the whole window, but one has for a narrower one: beside the pet,
  // as wide as the room there, never narrower than its minimum.
  EXPECT_EQ(placed_beside({700, 400, 362, 322}, 996, 748, 836, 608, kTwo), (DesktopRect{1078, 187, 842, 748}));
  EXPECT_EQ(placed_beside({700, 400, 362, 322}, 996, 748, 900, 608, kTwo).width, 996) << "too narrow a room";
  // Nowhere beside it fits: inside the area, hiding as little of the pet as can be.
  const std::vector<DesktopMonitor> small{{{0, 0, 1280, 800}, {0, 0, 1280, 800}, true}};
  const DesktopRect pet{900, 250, 362, 322};
  const DesktopRect placed = placed_beside(pet, 980, 700, small);
  EXPECT_EQ(placed.width, 980);
  EXPECT_GE(placed.x, 0);
  EXPECT_LE(placed.x + placed.width, 1280);
  EXPECT_LE(placed.y + placed.height, 800);
  const long shared_width = std::min(placed.x + placed.width, pet.x + pet.width) - std::max(placed.x, pet.x);
  EXPECT_LT(shared_width * 322, 362 * 322) << "some of the pet is left in sight";
  // Larger than the work area: shrunk to it.
  const std::vector<DesktopMonitor> hidpi{{{0, 0, 960, 540}, {0, 0, 960, 510}, true}};
  const DesktopRect fitted = placed_beside({500, 200, 181, 161}, 980, 700, hidpi);
  EXPECT_EQ(fitted, (DesktopRect{0, 0, 960, 510}));
}

// A primary monitor with a taskbar at its bottom, and a second one to its left.
const std::vector<DesktopMonitor> kLeftAndPrimary = {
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
    EXPECT_EQ(opening_monitor(c.placement, c.pet, kLeftAndPrimary), c.monitor);
    EXPECT_EQ(opening_frame(c.placement, 400, 300, 400, 300, c.pet, kLeftAndPrimary), c.frame);
  }
  EXPECT_EQ(opening_monitor(Placement::PetCorner, std::nullopt, {}), std::nullopt);
  EXPECT_EQ(opening_frame(Placement::BesidePet, 400, 300, 400, 300, std::nullopt, {}), (DesktopRect{0, 0, 400, 300}));
  const std::vector<DesktopMonitor> no_primary(kLeftAndPrimary.begin(), kLeftAndPrimary.begin() + 1);
  EXPECT_EQ(opening_monitor(Placement::PetCorner, std::nullopt, no_primary), 0u);
}

TEST(Placement, AnArrangementIsNamedTheSameWhateverTheOrderOfItsMonitors) {
  EXPECT_EQ(monitor_arrangement(kTwo), "1280x1024+1920+0*,1920x1080+0+0");
  const std::vector<DesktopMonitor> swapped{kDesk, kLaptop};
  EXPECT_EQ(monitor_arrangement(swapped), monitor_arrangement(kTwo));
  const std::vector<DesktopMonitor> other_primary{{kLaptop.geometry, kLaptop.work_area, true},
                                                  {kDesk.geometry, kDesk.work_area, false}};
  EXPECT_NE(monitor_arrangement(other_primary), monitor_arrangement(kTwo));
  EXPECT_EQ(monitor_arrangement({}), "");
}

}  // namespace
}  // namespace mimble
