#include "platform/windows/input_region.h"

#include <cmath>

#include "platform/windows/placement.h"

namespace mimble::win32 {

PointerInput pointer_input(bool click_through, const std::optional<std::vector<LogicalRect>>& rects, UINT dpi,
                           POINT client_offset) {
  if (click_through || (rects && rects->empty())) return {true, std::nullopt};
  if (!rects) return {};
  const double scale = static_cast<double>(dpi) / kBaseDpi;
  const auto pixel = [scale](double logical, LONG offset, bool up) {
    const double scaled = logical * scale;
    return static_cast<LONG>(up ? std::ceil(scaled) : std::floor(scaled)) + offset;
  };
  std::vector<RECT> pixels;
  pixels.reserve(rects->size());
  for (const LogicalRect& r : *rects) {
    pixels.push_back({pixel(r.x, client_offset.x, false), pixel(r.y, client_offset.y, false),
                      pixel(r.x + r.width, client_offset.x, true), pixel(r.y + r.height, client_offset.y, true)});
  }
  return {false, std::move(pixels)};
}

}  // namespace mimble::win32
