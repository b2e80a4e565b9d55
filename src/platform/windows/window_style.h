#pragma once
// Which Win32 window styles give a window its configured look and behaviour. Pure.
#include <windows.h>

#include "core/app/app.h"

namespace mimble::win32 {

struct WindowStyles {
  DWORD style;
  DWORD ex_style;
};

// A frameless window is a popup; a decorated one an overlapped window, without the sizing
// frame and the maximize box when it is not resizable. A transparent window is layered
// (only what its web view draws shows), "always on top" is topmost, and a window kept out of
// the taskbar is a tool window (which, being unowned and frameless, shows no caption). A
// window that never takes the focus is no-activate: a click on it leaves the foreground
// window, and the keyboard focus, where the user is typing.
WindowStyles window_styles(const WindowConfig& config);

// Click-through: a layered window with WS_EX_TRANSPARENT lets every mouse action pass to
// the window beneath it. Layered stays on when the window was layered before (the pet
// window's transparency), and is added for the time being otherwise.
DWORD click_through_style(DWORD ex_style, bool on, bool layered_by_config);

}  // namespace mimble::win32
