#pragma once
// The X server's key repeat: its delay, its interval, and whether it is on. Raw events carry no
// repeats and the kernel's devices' repeats are not the desktop's, so the listener replays them
// at the rate the user chose, which the server holds (in a Wayland session too: XWayland takes
// the compositor's).
#include <X11/Xlib.h>

#include "platform/linux/input/key_repeat.h"

namespace mimble::gtk {

// The default rate when the server does not say.
KeyRepeat::Rate read_repeat_rate(Display* display);

}  // namespace mimble::gtk
