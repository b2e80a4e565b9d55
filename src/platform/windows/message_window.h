#pragma once
// A window nobody sees, of a class of its own, that receives messages for the program: the
// UI thread's queue (message-only), the tray icon's and the running copy's (top-level, so
// that broadcasts and FindWindow reach them). UI thread.
#include <windows.h>

namespace mimble::win32 {

// Registers `class_name` with `proc` (once per process) and creates the window: message-only
// when `parent` is HWND_MESSAGE, otherwise a hidden top-level popup. Null when either fails.
HWND create_hidden_window(const wchar_t* class_name, WNDPROC proc, HWND parent = nullptr);

}  // namespace mimble::win32
