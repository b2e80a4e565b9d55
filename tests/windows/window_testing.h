#pragma once
// What the tests of real Win32 windows share: a record of what a window tells its owner, the
// window made from a configuration, the real window system with the windows it made at hand,
// their styles and frame read back, and the queue drained (message_pump.h).
#include <windows.h>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/app/app.h"
#include "platform/windows/native_window.h"
#include "platform/windows/placement.h"
#include "platform/windows/window_system.h"
#include "message_pump.h"

namespace mimble::win32::test {

struct CountingEvents final : WindowEvents {
  int moves = 0, closes = 0, failures = 0;
  std::string monitors;  // as the last move gave them
  void moved(PhysicalPosition, double, const std::string& arrangement) override {
    ++moves;
    monitors = arrangement;
  }
  void closed() override { ++closes; }
  void page_loaded() override {}
  bool page_failed() override {
    ++failures;
    return false;
  }
};

inline DWORD ex_style(HWND hwnd) { return static_cast<DWORD>(GetWindowLongPtrW(hwnd, GWL_EXSTYLE)); }
inline DWORD style(HWND hwnd) { return static_cast<DWORD>(GetWindowLongPtrW(hwnd, GWL_STYLE)); }

inline DesktopRect frame_of(HWND hwnd) {
  RECT rect{};
  GetWindowRect(hwnd, &rect);
  return desktop_rect(rect);
}

// The primary monitor's work area, as the system gives it.
inline DesktopRect primary_work_area() {
  MONITORINFO info{};
  info.cbSize = sizeof info;
  GetMonitorInfoW(MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY), &info);
  return desktop_rect(info.rcWork);
}

inline bool inside(const DesktopRect& window, const DesktopRect& area) {
  return window.x >= area.x && window.y >= area.y && window.x + window.width <= area.x + area.width &&
         window.y + window.height <= area.y + area.height;
}

// The real Windows windows, with the last one made for each label kept at hand.
struct KeptWindows final : WindowSystem {
  explicit KeptWindows(UiThread ui) : windows(ui, {}) {}
  NativeWindowSystem windows;
  std::map<std::string, NativeWindow*, std::less<>> made;

  HWND hwnd(std::string_view label) const { return made.find(label)->second->hwnd(); }

  UiThread ui_thread() const override { return windows.ui_thread(); }
  const BridgeTransport& bridge_transport() const override { return windows.bridge_transport(); }
  Result<WindowParts> create_window(const WindowConfig& config, std::string_view script, WindowEvents& events,
                                    PageChannel& channel, std::optional<PhysicalRect> pet) override {
    auto parts = windows.create_window(config, script, events, channel, pet);
    if (parts) made.insert_or_assign(std::string(config.label), static_cast<NativeWindow*>(parts->window.get()));
    return parts;
  }
  int run_loop() override { return windows.run_loop(); }
  bool end_loop(int exit_code) override { return windows.end_loop(exit_code); }
};

inline CountingEvents& ignored_events() {
  static CountingEvents events;
  return events;
}

inline std::unique_ptr<NativeWindow> make(const WindowConfig& config, WindowEvents& events = ignored_events(),
                                          std::optional<PhysicalRect> pet = std::nullopt) {
  auto created = NativeWindow::create(config, events, pet);
  if (!created) {
    ADD_FAILURE() << created.error();
    return nullptr;
  }
  return std::move(*created);
}

// An ordinary window of the user's, to be the foreground window or to lie beneath ours.
inline constexpr WindowConfig kUsersWindow{
    .label = "other", .page = "", .title = "Other", .width = 300, .height = 200, .min_size = std::nullopt,
    .resizable = true, .decorated = true, .transparent = false, .shadow = true, .keep_above = false,
    .skip_taskbar = false, .visible = true, .focused = true, .focusable = true, .all_workspaces = false,
    .placement = Placement::BesidePet};

}  // namespace mimble::win32::test
