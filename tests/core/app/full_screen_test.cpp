// When a full-screen program hides the pet, and when the pet steps aside for one: tables over
// window stacks and monitor layouts.
#include "core/app/full_screen.h"

#include <gtest/gtest.h>

#include <vector>

#include "testing/two_monitors.h"

namespace mimble {
namespace {

using namespace test;

TEST(FullScreen, ARectangleCoversAnotherThatLiesWhollyInIt) {
  struct Case {
    const char* what;
    DesktopRect outer, inner;
    bool covers;
  };
  const Case cases[] = {
      {"the same", kPetOnFirst, kPetOnFirst, true},
      {"a monitor and a window on it", {0, 0, 1920, 1080}, kPetOnFirst, true},
      {"a frame past the monitor's edges and the monitor", {-8, -8, 1936, 1096}, {0, 0, 1920, 1080}, true},
      {"one pixel short on the right", {0, 0, 1895, 1080}, kPetOnFirst, false},
      {"one pixel short at the bottom", {0, 0, 1920, 1015}, kPetOnFirst, false},
      {"starting one pixel in", {1535, 694, 1000, 1000}, kPetOnFirst, false},
      {"the other way round", kPetOnFirst, {0, 0, 1920, 1080}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(covers(c.outer, c.inner), c.covers) << c.what;
}

TEST(FullScreen, ThePetIsCoveredOnlyByAFullScreenWindowAboveItThatHoldsAllOfIt) {
  const StackedWindow pet{kPetOnFirst, false, true};
  const StackedWindow video{kFirstMonitor, true, false};
  const StackedWindow editor{kFirstMonitor, false, false};
  const StackedWindow half{{0, 0, 1000, 1080}, true, false};
  struct Case {
    const char* what;
    std::vector<StackedWindow> stack;
    bool covered;
  };
  const Case cases[] = {
      {"a full-screen video above the pet", {editor, pet, video}, true},
      {"the pet above the video (kept above)", {video, pet}, false},
      {"a maximised editor above it, not full screen", {pet, editor}, false},
      {"a full-screen window over part of it", {pet, half}, false},
      {"a full-screen window on the other monitor", {pet, {kSecondMonitor, true, false}}, false},
      {"no pet in the stack (hidden)", {editor, video}, false},
      {"nothing at all", {}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(covered_by_full_screen(c.stack), c.covered) << c.what;
}

TEST(FullScreen, AFullScreenProgramOnThePetsMonitorIsOneSaidToBeOrExactlyTheMonitorsSize) {
  struct Case {
    const char* what;
    std::optional<StackedWindow> active;
    DesktopRect pet;
    bool aside;
  };
  const Case cases[] = {
      {"said to be full screen, on the pet's monitor", StackedWindow{kFirstMonitor, true, false}, kPetOnFirst, true},
      {"a game as large as the monitor, not said so", StackedWindow{kFirstMonitor, false, false}, kPetOnFirst, true},
      {"maximised within the work area: not full screen", StackedWindow{{0, 0, 1920, 1040}, false, false}, kPetOnFirst,
       false},
      {"full screen on the other monitor", StackedWindow{kSecondMonitor, true, false}, kPetOnFirst, false},
      {"full screen on the second monitor, where the pet is", StackedWindow{kSecondMonitor, true, false},
       kPetOnSecond, true},
      {"the active window is the pet", StackedWindow{kPetOnFirst, false, true}, kPetOnFirst, false},
      {"no active window", std::nullopt, kPetOnFirst, false},
  };
  for (const Case& c : cases) EXPECT_EQ(full_screen_on_pets_monitor(c.active, c.pet, kTwoMonitors), c.aside) << c.what;
  EXPECT_FALSE(full_screen_on_pets_monitor(StackedWindow{kFirstMonitor, true, false}, kPetOnFirst, {}));
}

}  // namespace
}  // namespace mimble
