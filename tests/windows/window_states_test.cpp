// The pet window and the dashboard as real Win32 windows (under Wine in CI): their styles,
// the hidden, kept-above and click-through states the host sets, the pet's input region and
// that it never takes the focus, closing, and the same states reached through the shell and
// the host's operations.
#include <windows.h>

#include <gtest/gtest.h>

#include <thread>

#include "core/app/app.h"
#include "core/app/desktop_shell.h"
#include "core/app/host_state.h"
#include "core/app/tray_menu.h"
#include "platform/windows/handle.h"
#include "platform/windows/native_window.h"
#include "platform/windows/placement.h"
#include "platform/windows/main_loop_queue.h"
#include "platform/windows/window_style.h"
#include "platform/windows/window_system.h"
#include "window_testing.h"

namespace mimble::win32 {
namespace {

using namespace test;

struct LockMarks final : Tray {
  std::vector<bool> marks;
  void set_checked(std::string_view, bool checked) override { marks.push_back(checked); }
  void set_trouble(std::string) override {}
};

TEST(WindowStyles, FromConfiguration) {
  struct Case {
    const WindowConfig* config;
    DWORD style_on, style_off, ex_on, ex_off;
  };
  const Case cases[] = {
      {&kPetWindow, WS_POPUP, WS_CAPTION | WS_THICKFRAME | WS_MAXIMIZEBOX,
       WS_EX_LAYERED | WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, WS_EX_APPWINDOW | WS_EX_TRANSPARENT},
      {&kDashboardWindow, WS_CAPTION | WS_THICKFRAME | WS_MAXIMIZEBOX | WS_SYSMENU, WS_POPUP, WS_EX_APPWINDOW,
       WS_EX_LAYERED | WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_TRANSPARENT | WS_EX_NOACTIVATE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.config->label);
    const WindowStyles styles = window_styles(*c.config);
    EXPECT_EQ(styles.style & c.style_on, c.style_on);
    EXPECT_EQ(styles.style & c.style_off, 0u);
    EXPECT_EQ(styles.ex_style & c.ex_on, c.ex_on);
    EXPECT_EQ(styles.ex_style & c.ex_off, 0u);
  }
}

TEST(WindowStyles, ClickThrough) {
  struct Case {
    DWORD before;
    bool on, layered_by_config;
    DWORD after;
  };
  const Case cases[] = {
      {WS_EX_LAYERED | WS_EX_TOPMOST, true, true, WS_EX_LAYERED | WS_EX_TOPMOST | WS_EX_TRANSPARENT},
      {WS_EX_LAYERED | WS_EX_TOPMOST | WS_EX_TRANSPARENT, false, true, WS_EX_LAYERED | WS_EX_TOPMOST},
      {WS_EX_APPWINDOW, true, false, WS_EX_APPWINDOW | WS_EX_LAYERED | WS_EX_TRANSPARENT},
      {WS_EX_APPWINDOW | WS_EX_LAYERED | WS_EX_TRANSPARENT, false, false, WS_EX_APPWINDOW},
      {WS_EX_LAYERED, false, true, WS_EX_LAYERED},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(click_through_style(c.before, c.on, c.layered_by_config), c.after)
        << std::hex << c.before << " on=" << c.on;
  }
}

TEST(PetWindow, CreatedHiddenFramelessTopmostOutOfTheTaskbarNeverActivated) {
  auto pet = make(kPetWindow);
  ASSERT_TRUE(pet);
  const HWND hwnd = pet->hwnd();
  EXPECT_FALSE(IsWindowVisible(hwnd));
  EXPECT_EQ(style(hwnd) & (WS_CAPTION | WS_THICKFRAME), 0u);  // no frame, not resizable
  const DWORD expected = WS_EX_LAYERED | WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE;
  EXPECT_EQ(ex_style(hwnd) & expected, expected);
  BYTE alpha = 0;
  DWORD flags = 0;
  ASSERT_TRUE(GetLayeredWindowAttributes(hwnd, nullptr, &alpha, &flags));
  EXPECT_EQ(alpha, 255);
  RECT client{};
  GetClientRect(hwnd, &client);
  const UINT dpi = static_cast<UINT>(pet->scale_factor() * kBaseDpi);
  EXPECT_EQ(client.right, to_physical(kPetWindow.width, dpi));
  EXPECT_EQ(client.bottom, to_physical(kPetWindow.height, dpi));
}

TEST(PetWindow, HideAndShowWithoutTakingTheFocus) {
  auto other = make(kUsersWindow);
  auto pet = make(kPetWindow);
  ASSERT_TRUE(other && pet);
  SetForegroundWindow(other->hwnd());
  pump();
  const HWND focused = GetForegroundWindow();

  pet->show_quietly();
  pet->set_keep_above(true);
  pump();
  EXPECT_TRUE(IsWindowVisible(pet->hwnd()));
  EXPECT_EQ(GetForegroundWindow(), focused);
  EXPECT_NE(GetForegroundWindow(), pet->hwnd());
  EXPECT_TRUE(ex_style(pet->hwnd()) & WS_EX_TOPMOST);

  pet->hide();
  EXPECT_FALSE(IsWindowVisible(pet->hwnd()));
  // Every way of showing it and bringing it forward leaves the focus where it was.
  pet->show_quietly();
  EXPECT_TRUE(pet->show().ok());
  EXPECT_TRUE(pet->bring_to_front().ok());
  pump();
  EXPECT_TRUE(IsWindowVisible(pet->hwnd()));
  EXPECT_EQ(GetForegroundWindow(), focused);
}

TEST(PetWindow, TopmostOffAndOn) {
  auto pet = make(kPetWindow);
  ASSERT_TRUE(pet);
  for (bool on : {false, true, false, true}) {
    pet->set_keep_above(on);
    EXPECT_EQ((ex_style(pet->hwnd()) & WS_EX_TOPMOST) != 0, on);
  }
}

POINT centre_of(HWND hwnd) {
  RECT rect{};
  GetWindowRect(hwnd, &rect);
  return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

// A press on the pet is answered "no activation", unlike one on the dashboard; a click and a
// move drag leave the user's window in the foreground, and the drag moves the pet.
TEST(PetWindow, APressOrADragLeavesTheForegroundWindowAsItWas) {
  auto other = make(kUsersWindow);
  auto pet = make(kPetWindow);
  auto dashboard = make(kDashboardWindow);
  ASSERT_TRUE(other && pet && dashboard);
  const auto mouse_activate = [](HWND hwnd) {
    return SendMessageW(hwnd, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(hwnd), MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN));
  };
  EXPECT_EQ(mouse_activate(pet->hwnd()), MA_NOACTIVATE);
  EXPECT_EQ(mouse_activate(dashboard->hwnd()), MA_ACTIVATE);
  dashboard.reset();

  pet->show_quietly();
  SetForegroundWindow(other->hwnd());
  pump();
  ASSERT_EQ(GetForegroundWindow(), other->hwnd());
  const POINT at = centre_of(pet->hwnd());
  ASSERT_EQ(WindowFromPoint(at), pet->hwnd());
  SetCursorPos(at.x, at.y);
  INPUT button{};
  button.type = INPUT_MOUSE;
  for (const DWORD flags : {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP}) {
    button.mi.dwFlags = flags;
    SendInput(1, &button, sizeof button);
    pump();
  }
  EXPECT_EQ(GetForegroundWindow(), other->hwnd()) << "a click";

  const DesktopRect before = frame_of(pet->hwnd());
  button.mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
  SendInput(1, &button, sizeof button);
  pet->start_drag();  // as the page asks, while the button is held
  INPUT moves[3]{};
  for (INPUT& move : moves) {
    move.type = INPUT_MOUSE;
    move.mi = {20, 15, 0, MOUSEEVENTF_MOVE, 0, 0};
  }
  moves[2].mi = {0, 0, 0, MOUSEEVENTF_LEFTUP, 0, 0};
  SendInput(3, moves, sizeof(INPUT));
  pump();  // the move loop runs until the release
  POINT to{};
  GetCursorPos(&to);
  ASSERT_NE(to.x, at.x) << "the pointer did not move";
  const DesktopRect after = frame_of(pet->hwnd());
  EXPECT_EQ(after.x - before.x, to.x - at.x);
  EXPECT_EQ(after.y - before.y, to.y - at.y);
  EXPECT_EQ(GetForegroundWindow(), other->hwnd()) << "a drag";
}

// Whether the pointer at `at` reaches `pet` or goes to the window beneath it.
bool takes_pointer_at(HWND pet, POINT at) { return WindowFromPoint(at) == pet; }

// The page's rectangles (logical pixels of the client area) become the window region, which
// alone takes the pointer; click-through takes it all away and gives the region back.
TEST(PetWindow, OnlyTheInputRegionTakesThePointer) {
  auto beneath = make(kUsersWindow);
  auto pet = make(kPetWindow);
  ASSERT_TRUE(beneath && pet);
  pet->set_position({300, 200});
  SetWindowPos(beneath->hwnd(), nullptr, 250, 150, 500, 450, SWP_NOZORDER | SWP_NOACTIVATE);
  pet->show_quietly();
  pump();
  const HWND hwnd = pet->hwnd();
  const RegionHandle read(CreateRectRgn(0, 0, 0, 0));
  EXPECT_EQ(GetWindowRgn(hwnd, read.get()), ERROR) << "no region until the page sets one";
  EXPECT_TRUE(takes_pointer_at(hwnd, {302, 202}));

  pet->set_input_region({{10, 20, 100, 50.5}, {150.25, 100, 40, 40}});
  const RegionHandle expected(CreateRectRgn(10, 20, 110, 71));
  const RegionHandle second(CreateRectRgn(150, 100, 191, 140));
  CombineRgn(expected.get(), expected.get(), second.get(), RGN_OR);
  ASSERT_EQ(GetWindowRgn(hwnd, read.get()), COMPLEXREGION);
  EXPECT_TRUE(EqualRgn(read.get(), expected.get()));
  struct Case {
    POINT at;  // on the screen: the window's corner is at 300, 200
    bool pet;
  };
  const Case cases[] = {{{310, 220}, true}, {{409, 270}, true},  {{410, 270}, false}, {{302, 202}, false},
                        {{460, 310}, true}, {{400, 330}, false}, {{640, 500}, false}};
  for (const Case& c : cases) EXPECT_EQ(takes_pointer_at(hwnd, c.at), c.pet) << c.at.x << "," << c.at.y;

  pet->set_click_through(true);
  EXPECT_EQ(GetWindowRgn(hwnd, read.get()), ERROR) << "the whole window shows, none of it takes input";
  EXPECT_FALSE(takes_pointer_at(hwnd, {310, 220}));
  pet->set_click_through(false);
  ASSERT_EQ(GetWindowRgn(hwnd, read.get()), COMPLEXREGION);
  EXPECT_TRUE(EqualRgn(read.get(), expected.get()));
  EXPECT_TRUE(takes_pointer_at(hwnd, {310, 220}));
  EXPECT_FALSE(takes_pointer_at(hwnd, {302, 202}));

  pet->set_input_region({});  // nothing drawn: nothing takes the pointer, nothing is cut off
  EXPECT_EQ(GetWindowRgn(hwnd, read.get()), ERROR);
  EXPECT_TRUE(ex_style(hwnd) & WS_EX_TRANSPARENT);
  EXPECT_FALSE(takes_pointer_at(hwnd, {310, 220}));
}

TEST(PetWindow, ClickThroughOnAndOff) {
  auto pet = make(kPetWindow);
  ASSERT_TRUE(pet);
  pet->show_quietly();
  for (bool on : {true, true, false, true, false}) {
    pet->set_click_through(on);
    EXPECT_EQ((ex_style(pet->hwnd()) & WS_EX_TRANSPARENT) != 0, on);
    EXPECT_TRUE(ex_style(pet->hwnd()) & WS_EX_LAYERED);  // still drawn as a layered window
    EXPECT_TRUE(IsWindowVisible(pet->hwnd()));
  }
}

// By the title bar's close button (WM_CLOSE) or by the page's window_close, which is the same.
TEST(Dashboard, ClosingDestroysItAndTellsItsOwner) {
  for (const bool by_page : {false, true}) {
    SCOPED_TRACE(by_page ? "window_close" : "WM_CLOSE");
    CountingEvents events;
    auto dashboard = make(kDashboardWindow, events);
    ASSERT_TRUE(dashboard);
    if (by_page) {
      dashboard->close();
      EXPECT_FALSE(dashboard->closed()) << "not from inside the page's call";
      pump();
    } else {
      SendMessageW(dashboard->hwnd(), WM_CLOSE, 0, 0);
    }
    EXPECT_EQ(events.closes, 1);
    EXPECT_TRUE(dashboard->closed());
    EXPECT_FALSE(dashboard->unminimize().ok());  // an error, no crash
    dashboard->close();                          // nothing, no crash
  }
}

// The host's operations through the shell: what set_hidden and set_locked do to the pet
// window, and the dashboard opened, brought back and closed.
TEST(Shell, HostOperationsChangeThePetWindow) {
  MainLoopQueue queue;
  KeptWindows windows{UiThread(queue)};
  DesktopShell shell(windows);
  HostState state(shell);
  shell.serve(state);
  ASSERT_TRUE(shell.create_pet().ok());
  const HWND pet = windows.hwnd("main");
  LockMarks tray;
  shell.set_tray(&tray);

  state.set_hidden(false);
  EXPECT_TRUE(IsWindowVisible(pet));
  EXPECT_TRUE(ex_style(pet) & WS_EX_TOPMOST);
  state.set_hidden(true);
  EXPECT_FALSE(IsWindowVisible(pet));
  state.set_locked(true);
  EXPECT_TRUE(ex_style(pet) & WS_EX_TRANSPARENT);
  state.set_hidden(false);  // still click-through when shown again
  EXPECT_TRUE(IsWindowVisible(pet));
  EXPECT_TRUE(ex_style(pet) & WS_EX_TRANSPARENT);
  state.set_locked(false);
  EXPECT_FALSE(ex_style(pet) & WS_EX_TRANSPARENT);
  EXPECT_EQ(tray.marks, (std::vector<bool>{true, false}));

  EXPECT_FALSE(shell.dashboard_exists());
  EXPECT_TRUE(state.open_dashboard().ok());
  ASSERT_TRUE(shell.dashboard_exists());
  const HWND dashboard = windows.hwnd("dashboard");
  RECT pet_frame{}, dashboard_frame{}, shared{};
  GetWindowRect(pet, &pet_frame);
  GetWindowRect(dashboard, &dashboard_frame);
  EXPECT_FALSE(IntersectRect(&shared, &pet_frame, &dashboard_frame)) << "opened beside the pet, not over it";
  ShowWindow(dashboard, SW_MINIMIZE);
  EXPECT_TRUE(state.open_dashboard().ok());
  EXPECT_FALSE(IsIconic(dashboard));
  EXPECT_EQ(windows.hwnd("dashboard"), dashboard);  // the same window, brought back
  SendMessageW(dashboard, WM_CLOSE, 0, 0);
  pump();
  EXPECT_FALSE(shell.dashboard_exists());
  // The pet is still there, and still the shell's.
  EXPECT_TRUE(IsWindow(pet));
  shell.pet_hide();
  EXPECT_FALSE(IsWindowVisible(pet));
}

// The message loop ends with exit code 0 when the tray's "Quit Mimble" asks it to, and when
// the last window has closed.
TEST(Shell, MessageLoopEnds) {
  MainLoopQueue queue;
  const UiThread ui(queue);
  const auto owner = std::make_shared<int>(0);
  for (const bool by_quit : {true, false}) {
    SCOPED_TRACE(by_quit ? "quit" : "last window closed");
    KeptWindows windows{ui};
    DesktopShell shell(windows);
    HostState state(shell);
    shell.serve(state);
    ASSERT_TRUE(shell.create_pet().ok());
    const HWND pet = windows.hwnd("main");
    // Asked from another thread, so that it happens inside the loop.
    std::thread([&] {
      ui.post(owner, [&] {
        if (by_quit) {
          on_menu_event(state, shell, kMenuQuit);
        } else {
          SendMessageW(pet, WM_CLOSE, 0, 0);
        }
      });
    }).join();
    EXPECT_EQ(shell.run(), 0);
    EXPECT_EQ(IsWindow(pet) != FALSE, by_quit);
  }
}

}  // namespace
}  // namespace mimble::win32
