// Mimble's start-up: the process's main thread becomes the UI thread and runs the shell.
#include <X11/Xlib.h>

#include "platform/linux/linux_app.h"

#ifdef MIMBLE_BENCH_BUILD
#include <cstdlib>
#include <cstring>
#endif

int main() {
  // The input listener talks to the X server from its own thread.
  XInitThreads();
  mimble::linux_shell::WebViewOptions options;
#ifdef MIMBLE_BENCH_BUILD
  // Only the benchmark's own build reads this, to measure the idle cost of both policies.
  const char* policy = std::getenv("MIMBLE_BENCH_HW_ACCEL");
  options.never_accelerate = policy && std::strcmp(policy, "never") == 0;
#endif
  return mimble::linux_shell::run_app(options);
}
