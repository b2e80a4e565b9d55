#pragma once
// What the tests of real Win32 windows share: a record of what a window tells its owner, the
// window made from a configuration, its styles and frame read back, and the queue drained.
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "core/app/app.h"
#include "platform/windows/native_window.h"
#include "platform/windows/placement.h"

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

inline void pump() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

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
