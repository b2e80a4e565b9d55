#pragma once
// Start-up of Mimble on Linux, in order: the shell and the pet window (invisible), the setup
// step (tray menu, lock item, tray icon, input listener), the pet shown, the event loop.
namespace mimble::linux_shell {

// The process's exit code. Start-up failures are written to standard error.
int run_app();

}  // namespace mimble::linux_shell
