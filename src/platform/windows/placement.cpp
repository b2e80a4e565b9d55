#include "platform/windows/placement.h"

#include <algorithm>
#include <cmath>

namespace mimble::windows_shell {

int to_physical(double logical, UINT dpi) {
  return static_cast<int>(std::lround(logical * dpi / kBaseDpi));
}

DesktopRect desktop_rect(const RECT& rect) {
  return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

RECT win32_rect(const DesktopRect& rect) {
  return {static_cast<LONG>(rect.x), static_cast<LONG>(rect.y), static_cast<LONG>(rect.x + rect.width),
          static_cast<LONG>(rect.y + rect.height)};
}

std::optional<std::size_t> opening_monitor(Placement placement, const std::optional<DesktopRect>& pet,
                                           std::span<const DesktopMonitor> monitors) {
  if (monitors.empty()) return std::nullopt;
  if (placement == Placement::BesidePet && pet) return monitor_of(*pet, monitors);
  const auto primary = std::ranges::find_if(monitors, &DesktopMonitor::primary);
  return primary != monitors.end() ? static_cast<std::size_t>(primary - monitors.begin()) : 0;
}

SIZE fitted_inner(SIZE inner, SIZE frame, const DesktopRect& area) {
  const auto fit = [](LONG length, LONG frame_length, long room) {
    return std::max(1L, std::min(static_cast<long>(length), room - frame_length));
  };
  return {fit(inner.cx, frame.cx, area.width), fit(inner.cy, frame.cy, area.height)};
}

DesktopRect opening_frame(Placement placement, long width, long height, SIZE least,
                          const std::optional<DesktopRect>& pet, std::span<const DesktopMonitor> monitors) {
  if (placement == Placement::PetCorner) return first_place(width, height, monitors);
  if (pet) return placed_beside(*pet, width, height, least.cx, least.cy, monitors);
  const auto home = opening_monitor(placement, pet, monitors);
  if (!home) return {0, 0, width, height};
  const DesktopRect& area = monitors[*home].work_area;
  return moved_inside({area.x + (area.width - width) / 2, area.y + (area.height - height) / 2, width, height}, area);
}

}  // namespace mimble::windows_shell
