// Mimble's start-up: the process's main thread becomes the UI thread and runs the shell.
#include <X11/Xlib.h>

#include "platform/linux/linux_app.h"

int main() {
  // The input listener talks to the X server from its own thread.
  XInitThreads();
  return mimble::linux_shell::run_app();
}
