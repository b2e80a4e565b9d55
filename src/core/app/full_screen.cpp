#include "core/app/full_screen.h"

#include <algorithm>

namespace mimble {

bool covers(const DesktopRect& outer, const DesktopRect& inner) {
  return outer.x <= inner.x && outer.y <= inner.y && outer.x + outer.width >= inner.x + inner.width &&
         outer.y + outer.height >= inner.y + inner.height;
}

bool covered_by_full_screen(std::span<const StackedWindow> bottom_to_top) {
  const auto pet = std::ranges::find_if(bottom_to_top, &StackedWindow::pet);
  if (pet == bottom_to_top.end()) return false;
  return std::any_of(pet + 1, bottom_to_top.end(),
                     [&](const StackedWindow& w) { return w.full_screen && covers(w.frame, pet->frame); });
}

bool full_screen_on_pets_monitor(const std::optional<StackedWindow>& active, const DesktopRect& pet,
                                 std::span<const DesktopMonitor> monitors) {
  if (!active || active->pet || monitors.empty()) return false;
  const DesktopMonitor& its = monitors[monitor_of(active->frame, monitors)];
  const DesktopMonitor& pets = monitors[monitor_of(pet, monitors)];
  if (&its != &pets) return false;
  return active->full_screen || active->frame == its.geometry;
}

}  // namespace mimble
