#pragma once
// The application icon from the program's main icon resource, in the size a use needs; the
// system's default application icon when the program has none (the test programs).
#include <windows.h>

namespace mimble::win32 {

// Shared icons: loaded once by the system, never destroyed.
HICON app_icon_large();
HICON app_icon_small();

}  // namespace mimble::win32
