// Mimble's start-up on Windows: the process's main thread becomes the UI thread and runs the
// shell. A program of the graphical subsystem: it has no console of its own, and writes its
// errors to the console that started it, if any (parent_console.h).
#include <iostream>

#include "core/app/startup.h"
#include "platform/windows/native_app.h"
#include "platform/windows/parent_console.h"

int main() {
  mimble::win32::use_parent_console();
  mimble::win32::NativeApp app;
  return mimble::run_mimble(app, std::cerr);
}
