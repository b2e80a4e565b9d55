#pragma once
// The foreground window as the full-screen rules (core/app/full_screen.h) take it: what
// Windows says of it (its frame, its class, whether it is shown, cloaked, Mimble's own, above
// the pet) and what the shell says of the user (SHQueryUserNotificationState). Which window is
// a program of the user's, whether that program is full screen on the pet's monitor, and
// whether it covers the pet are pure; reading the window is not, and is the UI thread's.
#include <windows.h>
#include <shellapi.h>

#include <optional>
#include <span>
#include <string>

#include "core/app/full_screen.h"

namespace mimble::win32 {

// What the rules need of the foreground window.
struct ForegroundWindow {
  DesktopRect frame;        // GetWindowRect: physical pixels of the virtual screen
  std::wstring class_name;  // the window class's name
  bool shown = false;       // visible and not minimised
  bool cloaked = false;     // kept off the screen by DWM: another virtual desktop's, a suspended app's
  bool desktop = false;     // the desktop window or the shell's own window, by handle
  bool mimbles = false;     // one of Mimble's own windows (the pet, the dashboard)
  bool above_pet = false;   // stacked above the pet window
};

// A program of the user's in the foreground.
struct Foreground {
  DesktopRect frame;
  bool above_pet = false;
};

// The foreground window as a program of the user's: none when there is none, when it is not
// on the screen (hidden, minimised, cloaked), when it is Mimble's own, or when it is the
// shell's desktop or a taskbar, which take the foreground when the user clicks them and the
// desktop as large as the screen. Pure.
std::optional<Foreground> active_program(const std::optional<ForegroundWindow>& window);

// Whether the foreground program is full screen on the pet's monitor (`pet` its frame, shown
// or not). Pure; see full_screen_program.
bool full_screen_active(const std::optional<Foreground>& foreground, QUERY_USER_NOTIFICATION_STATE shell,
                        const DesktopRect& pet, std::span<const DesktopMonitor> monitors);

// Whether the foreground program, full screen, hides all of the pet, which is shown: stacked
// above it, or an exclusive Direct3D program, which shows alone on its monitor whatever the
// stacking says. Pure; see full_screen_program.
bool pet_covered(const std::optional<Foreground>& foreground, QUERY_USER_NOTIFICATION_STATE shell,
                 const DesktopRect& pet, bool pet_shown, std::span<const DesktopMonitor> monitors);

// The foreground program as the core's rules take it. It is full screen when the shell says
// so of it, or when it is exactly as large as its monitor whatever the shell says. The
// shell's state is the user's, not a window's: a full-screen program or a presentation (busy,
// presentation mode) counts for a foreground window that covers its whole monitor (a
// maximised one's invisible borders reach past the edges); an exclusive Direct3D program (D3D
// full screen) for the foreground window whatever its frame, the display's mode being that
// program's. Pure.
StackedWindow full_screen_program(const Foreground& foreground, QUERY_USER_NOTIFICATION_STATE shell,
                                  std::span<const DesktopMonitor> monitors);

// The foreground window now; none when there is none, or it went while it was read. `pet` is
// the pet's window, whose thread made all of Mimble's windows.
std::optional<ForegroundWindow> read_foreground_window(HWND pet);

}  // namespace mimble::win32
