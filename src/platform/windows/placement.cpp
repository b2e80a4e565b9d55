#include "platform/windows/placement.h"

#include <algorithm>
#include <cmath>

namespace mimble::windows_shell {

int to_physical(double logical, UINT dpi) {
  return static_cast<int>(std::lround(logical * dpi / kBaseDpi));
}

RECT centred_in(const RECT& area, SIZE size) {
  const LONG left = std::max(area.left, area.left + (area.right - area.left - size.cx) / 2);
  const LONG top = std::max(area.top, area.top + (area.bottom - area.top - size.cy) / 2);
  return RECT{left, top, left + size.cx, top + size.cy};
}

}  // namespace mimble::windows_shell
