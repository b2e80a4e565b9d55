#include "core/input/monitor_origin.h"

namespace mimble {

ScreenPoint virtual_screen_origin(std::span<const MonitorArea> monitors) {
  const MonitorArea* chosen = nullptr;
  for (const MonitorArea& monitor : monitors) {
    if (!monitor.has_output) continue;
    if (monitor.primary) return {monitor.x, monitor.y};
    if (!chosen) chosen = &monitor;
  }
  if (!chosen) return {};
  return {chosen->x, chosen->y};
}

}  // namespace mimble
