// The foreground window against the pet, as Windows describes both: which window is a
// program of the user's, and tables over what the shell says of the user, window frames,
// stacking and monitor layouts.
#include "platform/windows/desktop_windows.h"

#include <gtest/gtest.h>

#include <vector>

#include "testing/two_monitors.h"
#include "users_program.h"
#include "window_testing.h"

namespace mimble::win32 {
namespace {

using namespace mimble::test;
using namespace mimble::win32::test;

// A maximised window with a frame: its invisible borders reach past the monitor's edges.
const DesktopRect kMaximisedOverFirst{-8, -8, 1936, 1096};
const DesktopRect kSmall{100, 100, 800, 600};

// A program's window in the foreground, shown, above the pet; each case changes one thing.
ForegroundWindow program_window() { return {kFirstMonitor, L"Chrome_WidgetWin_1", true, false, false, false, true}; }

TEST(DesktopWindows, TheForegroundIsAProgramOfTheUsersWhenItIsOnTheScreenAndNoneOfTheShellsOrMimbles) {
  struct Case {
    const char* what;
    void (*change)(ForegroundWindow&);
    bool program;
  };
  const Case cases[] = {
      {"a program's window", [](ForegroundWindow&) {}, true},
      {"below the pet", [](ForegroundWindow& w) { w.above_pet = false; }, true},
      {"hidden or minimised", [](ForegroundWindow& w) { w.shown = false; }, false},
      {"cloaked: on another virtual desktop", [](ForegroundWindow& w) { w.cloaked = true; }, false},
      {"one of Mimble's windows", [](ForegroundWindow& w) { w.mimbles = true; }, false},
      {"the desktop window", [](ForegroundWindow& w) { w.desktop = true; }, false},
      {"the shell's desktop", [](ForegroundWindow& w) { w.class_name = L"Progman"; }, false},
      {"the wallpaper's window", [](ForegroundWindow& w) { w.class_name = L"WorkerW"; }, false},
      {"the taskbar", [](ForegroundWindow& w) { w.class_name = L"Shell_TrayWnd"; }, false},
      {"another monitor's taskbar", [](ForegroundWindow& w) { w.class_name = L"Shell_SecondaryTrayWnd"; }, false},
      {"a class whose name only starts like the shell's", [](ForegroundWindow& w) { w.class_name = L"Progman2"; },
       true},
      {"a class without a name", [](ForegroundWindow& w) { w.class_name.clear(); }, true},
  };
  for (const Case& c : cases) {
    ForegroundWindow window = program_window();
    c.change(window);
    const std::optional<Foreground> program = active_program(window);
    ASSERT_EQ(program.has_value(), c.program) << c.what;
    if (program) {
      EXPECT_EQ(program->frame, window.frame) << c.what;
      EXPECT_EQ(program->above_pet, window.above_pet) << c.what;
    }
  }
  EXPECT_FALSE(active_program(std::nullopt)) << "no foreground window";
}

// Whether the foreground program is full screen on the pet's monitor (the pet steps aside for
// it) and whether it covers the pet (nobody sees the pet), as the shell, its frame and the
// stack say. Unless a row says otherwise, the pet is shown on the first monitor.
TEST(DesktopWindows, AFullScreenProgramIsActiveOnThePetsMonitorAndCoversItWhenAboveItOrExclusive) {
  struct Case {
    const char* what;
    std::optional<Foreground> foreground;
    QUERY_USER_NOTIFICATION_STATE shell;
    bool active, covered;
    DesktopRect pet = kPetOnFirst;
    bool pet_shown = true;
  };
  constexpr bool kAbove = true, kBelow = false;
  const Case cases[] = {
      {"no foreground program", std::nullopt, QUNS_BUSY, false, false},
      {"no foreground program, the shell saying Direct3D", std::nullopt, QUNS_RUNNING_D3D_FULL_SCREEN, false, false},
      {"a full-screen video above the pet", Foreground{kMaximisedOverFirst, kAbove}, QUNS_BUSY, true, true},
      {"the pet kept above the video", Foreground{kMaximisedOverFirst, kBelow}, QUNS_BUSY, true, false},
      {"exactly the monitor's size, the shell saying nothing", Foreground{kFirstMonitor, kAbove},
       QUNS_ACCEPTS_NOTIFICATIONS, true, true},
      {"exactly the monitor's size below the pet", Foreground{kFirstMonitor, kBelow}, QUNS_ACCEPTS_NOTIFICATIONS,
       true, false},
      {"maximised, the shell saying nothing", Foreground{kMaximisedOverFirst, kAbove}, QUNS_ACCEPTS_NOTIFICATIONS,
       false, false},
      {"busy, but this window does not cover its monitor", Foreground{kSmall, kAbove}, QUNS_BUSY, false, false,
       {200, 200, 362, 322}},
      {"presentation mode with a small window", Foreground{kSmall, kAbove}, QUNS_PRESENTATION_MODE, false, false,
       {200, 200, 362, 322}},
      {"presentation mode with a window over the monitor", Foreground{kMaximisedOverFirst, kAbove},
       QUNS_PRESENTATION_MODE, true, true},
      {"an exclusive Direct3D program, the pet stacked above it", Foreground{kFirstMonitor, kBelow},
       QUNS_RUNNING_D3D_FULL_SCREEN, true, true},
      {"an exclusive Direct3D program, the display's mode not yet its size", Foreground{{0, 0, 1280, 720}, kAbove},
       QUNS_RUNNING_D3D_FULL_SCREEN, true, false},
      {"an exclusive Direct3D program on the other monitor", Foreground{{1920, 0, 1280, 720}, kAbove},
       QUNS_RUNNING_D3D_FULL_SCREEN, false, false},
      {"busy on the other monitor", Foreground{kSecondMonitor, kAbove}, QUNS_BUSY, false, false},
      {"busy on the second monitor, where the pet is", Foreground{kSecondMonitor, kAbove}, QUNS_BUSY, true, true,
       kPetOnSecond},
      {"the pet mostly on the other monitor", Foreground{kFirstMonitor, kAbove}, QUNS_BUSY, false, false,
       {1800, 500, 362, 322}},
      {"the pet hidden: it steps aside, nothing covers it", Foreground{kFirstMonitor, kAbove}, QUNS_BUSY, true, false,
       kPetOnFirst, false},
      {"quiet time, a window over the monitor", Foreground{kMaximisedOverFirst, kAbove}, QUNS_QUIET_TIME, false,
       false},
      {"no one signed in to ask", Foreground{kMaximisedOverFirst, kAbove}, QUNS_NOT_PRESENT, false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(full_screen_active(c.foreground, c.shell, c.pet, kTwoMonitors), c.active) << c.what;
    EXPECT_EQ(pet_covered(c.foreground, c.shell, c.pet, c.pet_shown, kTwoMonitors), c.covered) << c.what;
  }
  EXPECT_FALSE(full_screen_active(Foreground{kFirstMonitor}, QUNS_BUSY, kPetOnFirst, {})) << "no monitors";
  EXPECT_FALSE(pet_covered(Foreground{kFirstMonitor, kAbove}, QUNS_BUSY, kPetOnFirst, true, {})) << "no monitors";
}

// Over real windows: a program of the user's on a thread of its own, and a window of the pet's
// thread, each made the foreground window in turn.
TEST(DesktopWindows, TheForegroundWindowIsReadAsItIs) {
  const auto pet = make(kPetWindow);
  ASSERT_TRUE(pet);
  pet->show_quietly();
  pet->set_keep_above(true);
  UsersProgram program;
  constexpr RECT kFrame{40, 30, 1320, 750};
  // Under Wine, a window shown a moment before is lifted to the top again once its X window is
  // mapped: the program comes forward until it is above the pet.
  const auto above = [&] {
    program.come_forward(kFrame, true);
    const auto read = read_foreground_window(pet->hwnd());
    return read && read->above_pet;
  };
  ASSERT_TRUE(until(above)) << "the program above the kept-above pet";
  const auto read = read_foreground_window(pet->hwnd());
  ASSERT_TRUE(read);
  EXPECT_EQ(read->frame, desktop_rect(kFrame));
  EXPECT_EQ(read->class_name, L"MimbleTestUsersProgram");
  EXPECT_TRUE(read->shown);
  EXPECT_FALSE(read->cloaked) << "Wine has no DWM to cloak it";
  EXPECT_FALSE(read->desktop);
  EXPECT_FALSE(read->mimbles) << "another thread's";

  const auto own = make(kUsersWindow);
  ASSERT_TRUE(own);
  SetForegroundWindow(own->hwnd());
  ASSERT_TRUE(until([&] { return GetForegroundWindow() == own->hwnd(); }));
  const auto mimbles = read_foreground_window(pet->hwnd());
  ASSERT_TRUE(mimbles);
  EXPECT_TRUE(mimbles->mimbles) << "made by the pet's thread, as all of Mimble's windows are";
  EXPECT_FALSE(active_program(mimbles));
}

}  // namespace
}  // namespace mimble::win32
