// Mimble on Linux: the process's main thread becomes the UI thread and runs the start-up order.
#include <X11/Xlib.h>

#include <iostream>

#include "core/app/startup.h"
#include "platform/linux/native_app.h"

int main() {
  // The input listener talks to the X server from its own thread.
  XInitThreads();
  mimble::gtk::NativeApp app;
  return mimble::run_mimble(app, std::cerr);
}
