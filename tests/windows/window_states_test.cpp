// The pet window and the dashboard as real Win32 windows (under Wine in CI): their styles,
// the hidden, kept-above and click-through states the host sets, the dashboard's place and
// minimum size, and the same states reached through the shell and the host's operations.
#include <windows.h>

#include <gtest/gtest.h>

#include <map>
#include <thread>

#include "core/app/app.h"
#include "core/app/desktop_shell.h"
#include "core/app/host_state.h"
#include "core/app/tray_menu.h"
#include "platform/windows/native_window.h"
#include "platform/windows/placement.h"
#include "platform/windows/ui_queue.h"
#include "platform/windows/window_style.h"
#include "platform/windows/window_system.h"

namespace mimble::windows_shell {
namespace {

// What a window tells its owner, counted.
struct CountingEvents final : WindowEvents {
  int moves = 0, closes = 0, failures = 0;
  void moved(PhysicalPosition, double) override { ++moves; }
  void closed() override { ++closes; }
  void page_loaded() override {}
  bool page_failed() override { ++failures; return false; }
};

// The real Windows windows, with the last one made for each label kept at hand.
struct KeptWindows final : WindowSystem {
  explicit KeptWindows(UiThread ui) : windows(ui, {}) {}
  Win32WindowSystem windows;
  std::map<std::string, NativeWindow*, std::less<>> made;

  HWND hwnd(std::string_view label) const { return made.find(label)->second->hwnd(); }

  UiThread ui_thread() const override { return windows.ui_thread(); }
  const BridgeTransport& bridge_transport() const override { return windows.bridge_transport(); }
  Result<WindowParts> create_window(const WindowConfig& config, std::string_view script, WindowEvents& events,
                                    PageChannel& channel) override {
    auto parts = windows.create_window(config, script, events, channel);
    if (parts) made.insert_or_assign(std::string(config.label), static_cast<NativeWindow*>(parts->window.get()));
    return parts;
  }
  int run_loop() override { return windows.run_loop(); }
  bool end_loop(int exit_code) override { return windows.end_loop(exit_code); }
};

struct LockMarks final : Tray {
  std::vector<bool> marks;
  void set_checked(std::string_view, bool checked) override { marks.push_back(checked); }
  void set_trouble(std::string) override {}
};

CountingEvents ignored_events;

DWORD ex_style(HWND hwnd) { return static_cast<DWORD>(GetWindowLongPtrW(hwnd, GWL_EXSTYLE)); }
DWORD style(HWND hwnd) { return static_cast<DWORD>(GetWindowLongPtrW(hwnd, GWL_STYLE)); }

void pump() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

std::unique_ptr<NativeWindow> make(const WindowConfig& config, WindowEvents& events = ignored_events) {
  auto created = NativeWindow::create(config, events);
  if (!created) {
    ADD_FAILURE() << created.error();
    return nullptr;
  }
  return std::move(*created);
}

TEST(WindowStyles, FromConfiguration) {
  struct Case {
    const WindowConfig* config;
    DWORD style_on, style_off, ex_on, ex_off;
  };
  const Case cases[] = {
      {&kPetWindow, WS_POPUP, WS_CAPTION | WS_THICKFRAME | WS_MAXIMIZEBOX,
       WS_EX_LAYERED | WS_EX_TOPMOST | WS_EX_TOOLWINDOW, WS_EX_APPWINDOW | WS_EX_TRANSPARENT},
      {&kDashboardWindow, WS_CAPTION | WS_THICKFRAME | WS_MAXIMIZEBOX | WS_SYSMENU, WS_POPUP,
       WS_EX_APPWINDOW, WS_EX_LAYERED | WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_TRANSPARENT},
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

TEST(Placement, CentredInWorkArea) {
  struct Case {
    RECT area;
    SIZE size;
    RECT placed;
  };
  const Case cases[] = {
      {{0, 0, 1920, 1040}, {1000, 740}, {460, 150, 1460, 890}},
      {{1920, 0, 3840, 1080}, {1000, 740}, {2380, 170, 3380, 910}},  // a second monitor
      {{0, 0, 800, 600}, {1000, 740}, {0, 0, 1000, 740}},            // larger: top-left
      {{-1280, 100, 0, 1124}, {400, 300}, {-840, 462, -440, 762}},    // left of the primary
  };
  for (const Case& c : cases) {
    const RECT placed = centred_in(c.area, c.size);
    EXPECT_EQ(placed.left, c.placed.left);
    EXPECT_EQ(placed.top, c.placed.top);
    EXPECT_EQ(placed.right, c.placed.right);
    EXPECT_EQ(placed.bottom, c.placed.bottom);
  }
  EXPECT_EQ(to_physical(362, 96), 362);
  EXPECT_EQ(to_physical(362, 144), 543);
  EXPECT_EQ(to_physical(322, 120), 403);  // 402.5 rounds up
}

TEST(PetWindow, CreatedHiddenFramelessTopmostOutOfTheTaskbar) {
  auto pet = make(kPetWindow);
  ASSERT_TRUE(pet);
  const HWND hwnd = pet->hwnd();
  EXPECT_FALSE(IsWindowVisible(hwnd));
  EXPECT_EQ(style(hwnd) & (WS_CAPTION | WS_THICKFRAME), 0u);  // no frame, not resizable
  EXPECT_EQ(ex_style(hwnd) & (WS_EX_LAYERED | WS_EX_TOPMOST | WS_EX_TOOLWINDOW),
            static_cast<DWORD>(WS_EX_LAYERED | WS_EX_TOPMOST | WS_EX_TOOLWINDOW));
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
  auto other = make(WindowConfig{.label = "other", .page = "", .title = "Other", .width = 300, .height = 200,
                                 .min_size = std::nullopt, .resizable = true, .decorated = true,
                                 .transparent = false, .shadow = true, .keep_above = false,
                                 .skip_taskbar = false, .visible = true, .focused = true, .centred = true});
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
  pet->show_quietly();
  EXPECT_TRUE(IsWindowVisible(pet->hwnd()));
  EXPECT_NE(GetForegroundWindow(), pet->hwnd());
}

TEST(PetWindow, TopmostOffAndOn) {
  auto pet = make(kPetWindow);
  ASSERT_TRUE(pet);
  for (bool on : {false, true, false, true}) {
    pet->set_keep_above(on);
    EXPECT_EQ((ex_style(pet->hwnd()) & WS_EX_TOPMOST) != 0, on);
  }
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

TEST(PetWindow, SizeInLogicalPixelsAndPosition) {
  auto pet = make(kPetWindow);
  ASSERT_TRUE(pet);
  pet->set_size(WindowSize{543, 483});
  RECT client{};
  GetClientRect(pet->hwnd(), &client);
  const UINT dpi = static_cast<UINT>(pet->scale_factor() * kBaseDpi);
  EXPECT_EQ(client.right, to_physical(543, dpi));
  EXPECT_EQ(client.bottom, to_physical(483, dpi));
  SetWindowPos(pet->hwnd(), nullptr, 120, 80, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  const PhysicalPosition position = pet->outer_position();
  EXPECT_EQ(position.x, 120);
  EXPECT_EQ(position.y, 80);
}

TEST(Dashboard, CentredOnTheMonitorWithTheCursorWithItsMinimumSize) {
  SetCursorPos(200, 150);
  auto dashboard = make(kDashboardWindow);
  ASSERT_TRUE(dashboard);
  const HWND hwnd = dashboard->hwnd();
  EXPECT_TRUE(IsWindowVisible(hwnd));
  EXPECT_EQ(ex_style(hwnd) & (WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_LAYERED), 0u);

  MONITORINFO info{};
  info.cbSize = sizeof info;
  GetMonitorInfoW(MonitorFromPoint({200, 150}, MONITOR_DEFAULTTOPRIMARY), &info);
  RECT outer{};
  GetWindowRect(hwnd, &outer);
  const LONG width = outer.right - outer.left, height = outer.bottom - outer.top;
  const RECT expected = centred_in(info.rcWork, SIZE{width, height});
  EXPECT_EQ(outer.left, expected.left);
  EXPECT_EQ(outer.top, expected.top);

  const UINT dpi = static_cast<UINT>(dashboard->scale_factor() * kBaseDpi);
  RECT client{};
  GetClientRect(hwnd, &client);
  EXPECT_EQ(client.right, to_physical(kDashboardWindow.width, dpi));
  EXPECT_EQ(client.bottom, to_physical(kDashboardWindow.height, dpi));

  // The smallest size the user can drag the frame to holds the minimum inner size.
  MINMAXINFO limits{};
  SendMessageW(hwnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
  const LONG frame_x = width - client.right, frame_y = height - client.bottom;
  EXPECT_EQ(limits.ptMinTrackSize.x, to_physical(820, dpi) + frame_x);
  EXPECT_EQ(limits.ptMinTrackSize.y, to_physical(560, dpi) + frame_y);
}

TEST(Dashboard, ClosingDestroysItAndTellsItsOwner) {
  CountingEvents events;
  auto dashboard = make(kDashboardWindow, events);
  ASSERT_TRUE(dashboard);
  SendMessageW(dashboard->hwnd(), WM_CLOSE, 0, 0);
  EXPECT_EQ(events.closes, 1);
  EXPECT_TRUE(dashboard->closed());
  EXPECT_FALSE(dashboard->unminimize().ok());  // an error, no crash
}

// The host's operations through the shell: what set_hidden and set_locked do to the pet
// window, and the dashboard opened, brought back and closed.
TEST(Shell, HostOperationsChangeThePetWindow) {
  MessageWindowQueue queue;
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
  ShowWindow(dashboard, SW_MINIMIZE);
  EXPECT_TRUE(state.open_dashboard().ok());
  EXPECT_FALSE(IsIconic(dashboard));
  EXPECT_EQ(windows.hwnd("dashboard"), dashboard);  // the same window, brought back
  SendMessageW(dashboard, WM_CLOSE, 0, 0);
  pump();
  EXPECT_FALSE(shell.dashboard_exists());
  EXPECT_TRUE(shell.pet_exists());
}

// The message loop ends with exit code 0 when the tray's "Quit Mimble" asks it to, and when
// the last window has closed.
TEST(Shell, MessageLoopEnds) {
  MessageWindowQueue queue;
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
}  // namespace mimble::windows_shell
