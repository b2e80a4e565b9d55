// Full-screen programs against the pet, over real windows: a program of the user's on a thread
// of its own makes its window full screen on the pet's monitor, above the pet or below it, and
// leaves full screen again. Wine generates none of the WinEvents Windows does on the way (the
// foreground changing, a window moving, shown or hidden), so the test raises each one as
// Windows would, with NotifyWinEvent; Wine's shell always says the user accepts
// notifications, so what the shell says is handed in where it matters.
#include "platform/windows/full_screen_watch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <future>
#include <thread>

#include "core/app/desktop_shell.h"
#include "testing/recording_shell.h"
#include "platform/windows/main_loop_queue.h"
#include "window_testing.h"

namespace mimble::win32 {
namespace {

using namespace test;
using Calls = std::vector<std::string>;

constexpr UINT kRun = WM_APP + 1;
constexpr wchar_t kProgramClass[] = L"MimbleTestFullScreenProgram";

// Another program's window, on a thread with a message loop of its own.
class UsersProgram {
public:
  UsersProgram() {
    std::promise<DWORD> started;
    auto id = started.get_future();
    thread_ = std::thread([&started] {
      MSG message;
      PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE);  // the thread's queue, before anyone posts to it
      started.set_value(GetCurrentThreadId());
      while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (message.message == kRun) {
          (*reinterpret_cast<std::packaged_task<void()>*>(message.lParam))();
        } else {
          DispatchMessageW(&message);
        }
      }
    });
    thread_id_ = id.get();
    run([this] {
      WNDCLASSW window_class{};
      window_class.lpfnWndProc = DefWindowProcW;
      window_class.hInstance = GetModuleHandleW(nullptr);
      window_class.lpszClassName = kProgramClass;
      RegisterClassW(&window_class);
      window_ = CreateWindowExW(0, kProgramClass, L"Program", WS_POPUP, 0, 0, 640, 480, nullptr, nullptr,
                                GetModuleHandleW(nullptr), nullptr);
    });
  }
  ~UsersProgram() {
    run([this] { DestroyWindow(window_); });
    PostThreadMessageW(thread_id_, WM_QUIT, 0, 0);
    thread_.join();
  }

  HWND window() const { return window_; }

  // Shown at `frame` and brought to the foreground (above the kept-above windows too when
  // `topmost`), as a program going full screen does.
  void come_forward(const DesktopRect& frame, bool topmost) {
    run([&] {
      SetWindowPos(window_, topmost ? HWND_TOPMOST : HWND_TOP, static_cast<int>(frame.x), static_cast<int>(frame.y),
                   static_cast<int>(frame.width), static_cast<int>(frame.height), SWP_SHOWWINDOW);
      SetForegroundWindow(window_);
      NotifyWinEvent(EVENT_SYSTEM_FOREGROUND, window_, OBJID_WINDOW, CHILDID_SELF);
    });
  }
  void move_to(const DesktopRect& frame) {
    run([&] {
      SetWindowPos(window_, nullptr, static_cast<int>(frame.x), static_cast<int>(frame.y),
                   static_cast<int>(frame.width), static_cast<int>(frame.height), SWP_NOZORDER | SWP_NOACTIVATE);
      NotifyWinEvent(EVENT_OBJECT_LOCATIONCHANGE, window_, OBJID_WINDOW, CHILDID_SELF);
    });
  }

private:
  // Runs `work` on the program's thread and waits for it.
  void run(std::function<void()> work) {
    std::packaged_task<void()> task(std::move(work));
    auto done = task.get_future();
    PostThreadMessageW(thread_id_, kRun, 0, reinterpret_cast<LPARAM>(&task));
    done.wait();
  }

  std::thread thread_;
  DWORD thread_id_ = 0;
  HWND window_ = nullptr;
};

DesktopRect monitor_of_window(HWND window) {
  MONITORINFO info{};
  info.cbSize = sizeof info;
  GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &info);
  return desktop_rect(info.rcMonitor);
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

const DesktopRect kWindowed{100, 100, 800, 600};

TEST(FullScreenWatch, WithTheSwitchOnThePetStepsAsideForAFullScreenProgramAndComesBackWhereItWas) {
  ShownPet shown;
  ASSERT_TRUE(shown.pet);
  const HWND pet = shown.pet;
  shown.state.set_full_screen_hiding(true);
  const FullScreenWatch watch(shown.state, pet);
  const DesktopRect place = frame_of(pet);
  const DesktopRect monitor = monitor_of_window(pet);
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

TEST(FullScreenWatch, AFullScreenProgramAboveThePetLeavesItUnseenUntilItIsNoLongerCovered) {
  mimble::test::RecordingShell shell;
  HostState state(shell);
  const auto pet = make(kPetWindow);
  ASSERT_TRUE(pet);
  pet->show_quietly();
  pet->set_keep_above(true);
  const FullScreenWatch watch(state, pet->hwnd(), [] { return QUNS_BUSY; });
  const DesktopRect monitor = monitor_of_window(pet->hwnd());
  // Each look of the watch tells the state whether a full-screen program is active, which
  // asks the shell to set the pet aside or not (the switch is off): the record counts them.
  const auto looks = [&] { return count(shell.calls, "pet_set_aside false"); };
  ASSERT_EQ(looks(), 1u) << "one look at the start";

  UsersProgram program;
  program.come_forward(monitor, false);
  ASSERT_TRUE(until([&] { return looks() >= 2; })) << "a look at the program";
  EXPECT_FALSE(state.unseen()) << "below the kept-above pet, it covers nothing";

  // Above it. Under Wine, a window shown a moment before is lifted to the top again once its X
  // window is mapped: a program going full screen above it asks until it is heard there.
  const auto above_in_full_screen = [&] {
    program.come_forward(monitor, true);
    return state.unseen();
  };
  EXPECT_TRUE(until(above_in_full_screen)) << "covered by a full-screen program above it";
  program.move_to(kWindowed);
  EXPECT_TRUE(until([&] { return !state.unseen(); })) << "the program left full screen";
  EXPECT_TRUE(until(above_in_full_screen)) << "and came back to it";

  pet->hide();
  NotifyWinEvent(EVENT_OBJECT_HIDE, pet->hwnd(), OBJID_WINDOW, CHILDID_SELF);
  EXPECT_TRUE(until([&] { return !state.unseen(); })) << "a hidden pet is not covered: its view draws nothing anyway";
}

}  // namespace
}  // namespace mimble::win32
