#pragma once
// The foreground window as the core's full-screen rules take it (core/app/full_screen.h), from
// what Windows says of it and of the user: whether a full-screen program is active on the
// pet's monitor, and whether one covers the pet. Pure.
#include <windows.h>
#include <shellapi.h>

#include <optional>
#include <span>
#include <string_view>

#include "core/app/full_screen.h"

namespace mimble::win32 {

// The foreground window as the watch finds it.
struct Foreground {
  DesktopRect frame;
  bool pet = false;        // the pet's own window
  bool above_pet = false;  // stacked above the pet window
};

// Whether a window of this class is the shell's desktop or taskbar: the desktop is as large as
// the screen and takes the foreground when the user clicks it, but is no program of the user's.
bool shell_window_class(std::wstring_view class_name);

// Whether the foreground window is a full-screen program on the pet's monitor (`pet` its
// frame, shown or not). The shell's state (SHQueryUserNotificationState) is the user's, not a
// window's: a full-screen program or a presentation (busy, presentation mode) counts for a
// foreground window that covers its whole monitor; an exclusive Direct3D program (D3D full
// screen) for the foreground window whatever its frame; a window exactly as large as its
// monitor counts whatever the shell says.
bool full_screen_active(const std::optional<Foreground>& foreground, QUERY_USER_NOTIFICATION_STATE shell,
                        const DesktopRect& pet, std::span<const DesktopMonitor> monitors);

// Whether the foreground window, a full-screen program as the shell says (above), hides all of
// the pet, which is shown: stacked above it, or an exclusive Direct3D program, which shows
// alone on its monitor whatever the stacking says.
bool pet_covered(const std::optional<Foreground>& foreground, QUERY_USER_NOTIFICATION_STATE shell,
                 const DesktopRect& pet, bool pet_shown, std::span<const DesktopMonitor> monitors);

}  // namespace mimble::win32
