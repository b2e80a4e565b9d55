#pragma once
// When a full-screen program keeps anybody from seeing the pet, and when the pet steps aside
// for one. Pure: each platform hands in its windows and monitors in its own desktop
// coordinates (placement.h).
#include <optional>
#include <span>

#include "core/app/placement.h"

namespace mimble {

// A shown top-level window as the system stacks them.
struct StackedWindow {
  DesktopRect frame;
  bool full_screen = false;  // the system says so (on X11, _NET_WM_STATE_FULLSCREEN)
  bool pet = false;          // the pet's own window
};

// Whether `outer` covers all of `inner`.
bool covers(const DesktopRect& outer, const DesktopRect& inner);

// Whether a full-screen window stacked above the pet hides all of it. `bottom_to_top` lists
// the shown windows from the bottom of the stack up; without the pet in it, nothing covers it.
bool covered_by_full_screen(std::span<const StackedWindow> bottom_to_top);

// Whether the active window (its frame, and whether the system says it is full screen) is a
// full-screen program on the pet's monitor: said to be full screen, or exactly as large as
// its monitor, and on the monitor the pet is on. No active window is none.
bool full_screen_on_pets_monitor(const std::optional<StackedWindow>& active, const DesktopRect& pet,
                                 std::span<const DesktopMonitor> monitors);

}  // namespace mimble
