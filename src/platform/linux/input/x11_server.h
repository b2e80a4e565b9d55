#pragma once
// What both input hooks ask of the X server on their own connection: the keyboard's XKB
// events (layout, key map and repeat rate changes), the screen's changes (monitors added,
// moved or removed, another primary chosen), and where the server has the pointer.
#include <X11/Xlib.h>

#include <optional>

#include "core/input/monitor_origin.h"
#include "platform/linux/handle.h"

namespace mimble::gtk {

// Each hook's own connection to the X server, closed with the hook.
using DisplayPtr = Handle<Display, XCloseDisplay>;

// Codes the hooks write in their failure line when there is no system error to report.
constexpr long kNoDisplay = -1;
constexpr long kNoExtension = -2;

// Selects these XKB events of the core keyboard; the XKB event code, or nothing when the
// server has no XKB.
std::optional<int> select_keyboard_events(Display* display, unsigned long events);

// Selects RandR's screen, output and CRTC changes on the root window; the RandR event base,
// or nothing when the server has no RandR.
std::optional<int> select_screen_changes(Display* display);
// Whether `event` says the screen changed (the server sends a screen change, an output change
// or a CRTC change, depending on what changed); Xlib's idea of the screen is brought up to date.
bool screen_changed(int randr_event_base, XEvent& event);

// The pointer in root coordinates; nothing when it is on another screen of the display.
std::optional<ScreenPoint> server_pointer(Display* display);

}  // namespace mimble::gtk
