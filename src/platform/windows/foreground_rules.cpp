#include "platform/windows/foreground_rules.h"

#include <array>

namespace mimble::win32 {
namespace {

// The shell's desktop (Progman, and the WorkerW behind the wallpaper) and its taskbars.
constexpr std::array<std::wstring_view, 4> kShellClasses{L"Progman", L"WorkerW", L"Shell_TrayWnd",
                                                         L"Shell_SecondaryTrayWnd"};

bool exclusive(QUERY_USER_NOTIFICATION_STATE shell) { return shell == QUNS_RUNNING_D3D_FULL_SCREEN; }

// The foreground window as the core's rules take it: said to be full screen as the shell
// says (full_screen_active).
StackedWindow stacked(const Foreground& foreground, QUERY_USER_NOTIFICATION_STATE shell,
                      std::span<const DesktopMonitor> monitors) {
  bool said = exclusive(shell);
  if ((shell == QUNS_BUSY || shell == QUNS_PRESENTATION_MODE) && !monitors.empty()) {
    said = covers(foreground.frame, monitors[monitor_of(foreground.frame, monitors)].geometry);
  }
  return StackedWindow{foreground.frame, said, foreground.pet};
}

}  // namespace

bool shell_window_class(std::wstring_view class_name) {
  for (std::wstring_view shell : kShellClasses) {
    if (class_name == shell) return true;
  }
  return false;
}

bool full_screen_active(const std::optional<Foreground>& foreground, QUERY_USER_NOTIFICATION_STATE shell,
                        const DesktopRect& pet, std::span<const DesktopMonitor> monitors) {
  if (!foreground) return false;
  return full_screen_on_pets_monitor(stacked(*foreground, shell, monitors), pet, monitors);
}

bool pet_covered(const std::optional<Foreground>& foreground, QUERY_USER_NOTIFICATION_STATE shell,
                 const DesktopRect& pet, bool pet_shown, std::span<const DesktopMonitor> monitors) {
  if (!foreground || foreground->pet || !pet_shown) return false;
  const StackedWindow pets{pet, false, true};
  const StackedWindow program = stacked(*foreground, shell, monitors);
  const bool above = foreground->above_pet || exclusive(shell);
  const std::array<StackedWindow, 2> bottom_to_top = above ? std::array{pets, program} : std::array{program, pets};
  return covered_by_full_screen(bottom_to_top);
}

}  // namespace mimble::win32
