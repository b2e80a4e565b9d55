// Full-screen programs against the pet, over real windows: a program of the user's on a thread
// of its own makes its window full screen on the pet's monitor, above the pet or below it, and
// leaves full screen again (users_program.h). Wine raises none of the WinEvents Windows does
// on the way: the program raises them, and the test raises those of the pet window. Wine's
// shell always says the user accepts notifications: what the shell says is handed in where it
// matters.
#include "platform/windows/full_screen_watch.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/app/desktop_shell.h"
#include "platform/windows/main_loop_queue.h"
#include "testing/recording_shell.h"
#include "users_program.h"
#include "window_testing.h"

namespace mimble::win32 {
namespace {

using namespace test;
using Calls = std::vector<std::string>;

RECT monitor_of_window(HWND window) {
  MONITORINFO info{};
  info.cbSize = sizeof info;
  GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &info);
  return info.rcMonitor;
}

// The pet window through the real shell and host state, shown as at start.
struct ShownPet {
  MainLoopQueue queue;
  KeptWindows windows{UiThread(queue)};
  DesktopShell shell{windows};
  HostState state{shell};
  HWND pet = nullptr;

  ShownPet() {
    shell.serve(state);
    if (!shell.create_pet().ok()) return;
    pet = windows.hwnd("main");
    state.set_hidden(false);
  }
};

constexpr RECT kWindowed{100, 100, 900, 700};

TEST(FullScreenWatch, WithTheSwitchOnThePetStepsAsideForAFullScreenProgramAndComesBackWhereItWas) {
  ShownPet shown;
  ASSERT_TRUE(shown.pet);
  const HWND pet = shown.pet;
  shown.state.set_full_screen_hiding(true);
  const FullScreenWatch watch(shown.state, pet);
  const DesktopRect place = frame_of(pet);
  const RECT monitor = monitor_of_window(pet);
  ASSERT_TRUE(IsWindowVisible(pet));

  UsersProgram program;
  program.come_forward(monitor, false);
  EXPECT_TRUE(until([&] { return !IsWindowVisible(pet); })) << "a window as large as the pet's monitor";
  EXPECT_FALSE(shown.state.hidden()) << "not the user's hiding";

  program.move_to(kWindowed);
  EXPECT_TRUE(until([&] { return IsWindowVisible(pet) != FALSE; })) << "back when the program leaves full screen";
  EXPECT_EQ(frame_of(pet), place);
  EXPECT_TRUE(ex_style(pet) & WS_EX_TOPMOST);

  program.move_to(monitor);
  EXPECT_TRUE(until([&] { return !IsWindowVisible(pet); })) << "full screen again";
  shown.state.set_full_screen_hiding(false);
  EXPECT_TRUE(IsWindowVisible(pet)) << "the switch turned off brings it back at once";
  shown.state.set_full_screen_hiding(true);
  EXPECT_FALSE(IsWindowVisible(pet)) << "and on, away again";
  EXPECT_FALSE(shown.state.hidden());
}

std::size_t count(const Calls& calls, const std::string& call) { return std::count(calls.begin(), calls.end(), call); }

// What the shell says of the user, as the test has it (Wine's shell always says the user
// accepts notifications).
QUERY_USER_NOTIFICATION_STATE g_shell = QUNS_ACCEPTS_NOTIFICATIONS;

TEST(FullScreenWatch, AFullScreenProgramAboveThePetLeavesItUnseenUntilItIsNoLongerCovered) {
  mimble::test::RecordingShell shell;
  HostState state(shell);
  state.set_full_screen_hiding(true);
  const auto pet = make(kPetWindow);
  ASSERT_TRUE(pet);
  pet->show_quietly();
  pet->set_keep_above(true);
  g_shell = QUNS_BUSY;
  const FullScreenWatch watch(state, pet->hwnd(), [] { return g_shell; });
  // Maximised over a monitor without a taskbar: full screen only because the shell says so.
  RECT over = monitor_of_window(pet->hwnd());
  InflateRect(&over, 8, 8);
  // Each look tells the state whether a full-screen program is active, then whether the pet is
  // covered; the recording shell is asked to set the pet aside as the first says, and leaves
  // it shown.
  const auto seen_full_screen = [&] { return count(shell.calls, "pet_set_aside true") > 0; };

  UsersProgram program;
  program.come_forward(over, false);
  ASSERT_TRUE(until(seen_full_screen)) << "a program full screen on the pet's monitor";
  EXPECT_FALSE(state.unseen()) << "below the kept-above pet, it covers nothing";

  // Above it. Under Wine, a window shown a moment before is lifted to the top again once its X
  // window is mapped: a program going full screen above it asks until it is heard there.
  const auto above_in_full_screen = [&] {
    program.come_forward(over, true);
    return state.unseen();
  };
  EXPECT_TRUE(until(above_in_full_screen)) << "covered by a full-screen program above it";
  program.move_to(kWindowed);
  EXPECT_TRUE(until([&] { return !state.unseen(); })) << "the program left full screen";
  EXPECT_TRUE(until(above_in_full_screen)) << "and came back to it";

  g_shell = QUNS_ACCEPTS_NOTIFICATIONS;
  program.move_to(over);
  EXPECT_TRUE(until([&] { return !state.unseen(); })) << "maximised, the shell saying nothing";
  g_shell = QUNS_BUSY;
  EXPECT_TRUE(until(above_in_full_screen)) << "full screen again";

  pet->hide();
  NotifyWinEvent(EVENT_OBJECT_HIDE, pet->hwnd(), OBJID_WINDOW, CHILDID_SELF);
  EXPECT_TRUE(until([&] { return !state.unseen(); })) << "a hidden pet is not covered: its view draws nothing anyway";
}

}  // namespace
}  // namespace mimble::win32
