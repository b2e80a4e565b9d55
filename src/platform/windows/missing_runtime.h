#pragma once
// What the user is told when no WebView2 runtime can be used: the pages cannot be shown, so
// the program explains how to install the runtime, and start-up then fails (exit code 1).
#include <string>

namespace mimble::win32 {

// The message box's text, with the reason the runtime could not be used.
std::wstring missing_runtime_text(const std::string& reason);

// Shows the message box (title "Mimble") and returns once it has been dismissed.
void show_missing_runtime(const std::string& reason);

}  // namespace mimble::win32
