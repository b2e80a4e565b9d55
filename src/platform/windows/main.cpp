// Mimble's start-up on Windows: the process's main thread becomes the UI thread and runs the
// shell. A program of the graphical subsystem: it has no console.
#include "platform/windows/windows_app.h"

int main() { return mimble::windows_shell::run_app(); }
