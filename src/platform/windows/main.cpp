// Mimble's start-up on Windows: the process's main thread becomes the UI thread and runs the
// shell. A program of the graphical subsystem: it has no console.
#include <iostream>

#include "core/app/startup.h"
#include "platform/windows/windows_app.h"

int main() {
  mimble::windows_shell::WindowsApp app;
  return mimble::run_mimble(app, std::cerr);
}
