#include "platform/windows/desktop_windows.h"

#include <dwmapi.h>

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/windows/placement.h"

namespace mimble::win32 {
namespace {

// The shell's desktop (Progman, and the WorkerW behind the wallpaper) and its taskbars.
constexpr std::array<std::wstring_view, 4> kShellClasses{L"Progman", L"WorkerW", L"Shell_TrayWnd",
                                                         L"Shell_SecondaryTrayWnd"};

// Longer than any class name the rules look for, so that a longer name is never cut to one.
constexpr int kClassNameLength = 64;

bool exclusive(QUERY_USER_NOTIFICATION_STATE shell) { return shell == QUNS_RUNNING_D3D_FULL_SCREEN; }

// Whether `window` is stacked above `pet`: the first of the two from the top of the stack.
bool stacked_above(HWND window, HWND pet) {
  struct Search {
    HWND window, pet;
    bool above;
  } search{window, pet, false};
  EnumWindows(
      [](HWND each, LPARAM out) -> BOOL {
        auto& search = *reinterpret_cast<Search*>(out);
        if (each != search.window && each != search.pet) return TRUE;
        search.above = each == search.window;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.above;
}

bool cloaked(HWND window) {
  // Without DWM (Wine) nothing is cloaked.
  DWORD cloak = 0;
  return SUCCEEDED(DwmGetWindowAttribute(window, DWMWA_CLOAKED, &cloak, sizeof cloak)) && cloak != 0;
}

std::wstring class_name(HWND window) {
  wchar_t name[kClassNameLength];
  const int length = GetClassNameW(window, name, kClassNameLength);
  return length > 0 ? std::wstring(name, static_cast<std::size_t>(length)) : std::wstring();
}

}  // namespace

std::optional<Foreground> active_program(const std::optional<ForegroundWindow>& window) {
  if (!window || !window->shown || window->cloaked || window->mimbles || window->desktop) return std::nullopt;
  if (std::ranges::find(kShellClasses, std::wstring_view(window->class_name)) != kShellClasses.end()) {
    return std::nullopt;
  }
  return Foreground{window->frame, window->above_pet};
}

StackedWindow full_screen_program(const Foreground& foreground, QUERY_USER_NOTIFICATION_STATE shell,
                                  std::span<const DesktopMonitor> monitors) {
  bool full_screen = exclusive(shell);
  if (!monitors.empty()) {
    const DesktopRect& monitor = monitors[monitor_of(foreground.frame, monitors)].geometry;
    const bool said = shell == QUNS_BUSY || shell == QUNS_PRESENTATION_MODE;
    full_screen = full_screen || foreground.frame == monitor || (said && covers(foreground.frame, monitor));
  }
  return StackedWindow{foreground.frame, full_screen, false};
}

bool full_screen_active(const std::optional<Foreground>& foreground, QUERY_USER_NOTIFICATION_STATE shell,
                        const DesktopRect& pet, std::span<const DesktopMonitor> monitors) {
  if (!foreground) return false;
  return full_screen_on_pets_monitor(full_screen_program(*foreground, shell, monitors), pet, monitors);
}

bool pet_covered(const std::optional<Foreground>& foreground, QUERY_USER_NOTIFICATION_STATE shell,
                 const DesktopRect& pet, bool pet_shown, std::span<const DesktopMonitor> monitors) {
  if (!foreground || !pet_shown) return false;
  const StackedWindow pets{pet, false, true};
  const StackedWindow program = full_screen_program(*foreground, shell, monitors);
  const bool above = foreground->above_pet || exclusive(shell);
  const std::array<StackedWindow, 2> bottom_to_top = above ? std::array{pets, program} : std::array{program, pets};
  return covered_by_full_screen(bottom_to_top);
}

std::optional<ForegroundWindow> read_foreground_window(HWND pet) {
  const HWND window = GetForegroundWindow();
  RECT frame{};
  if (!window || !GetWindowRect(window, &frame)) return std::nullopt;
  ForegroundWindow read;
  read.frame = desktop_rect(frame);
  read.class_name = class_name(window);
  read.shown = IsWindowVisible(window) && !IsIconic(window);
  read.cloaked = cloaked(window);
  read.desktop = window == GetDesktopWindow() || window == GetShellWindow();
  read.mimbles = pet && GetWindowThreadProcessId(window, nullptr) == GetWindowThreadProcessId(pet, nullptr);
  read.above_pet = pet && stacked_above(window, pet);
  return read;
}

}  // namespace mimble::win32
