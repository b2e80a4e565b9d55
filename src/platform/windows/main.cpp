// Mimble's start-up on Windows: the process's main thread becomes the UI thread and runs the
// shell. A program of the graphical subsystem: it has no console.
#include <iostream>

#include "core/app/startup.h"
#include "platform/windows/native_app.h"

int main() {
  mimble::win32::NativeApp app;
  return mimble::run_mimble(app, std::cerr);
}
