#include "platform/windows/placement.h"

#include <algorithm>
#include <cmath>

namespace mimble::win32 {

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

SIZE fitted_inner(SIZE inner, SIZE frame, const DesktopRect& area) {
  const auto fit = [](LONG length, LONG frame_length, long room) {
    return std::max(1L, std::min(static_cast<long>(length), room - frame_length));
  };
  return {fit(inner.cx, frame.cx, area.width), fit(inner.cy, frame.cy, area.height)};
}

}  // namespace mimble::win32
