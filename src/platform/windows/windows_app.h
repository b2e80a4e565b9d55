#pragma once
// Start-up of Mimble on Windows, in order: the WebView2 runtime and its environment (a
// missing runtime is explained in a message box and ends the program with exit code 1), the
// shell and the pet window (invisible), the setup step (tray menu, lock item, tray icon), the
// pet shown, the message loop.
namespace mimble::windows_shell {

// The process's exit code. Start-up failures are written to standard error.
int run_app();

}  // namespace mimble::windows_shell
