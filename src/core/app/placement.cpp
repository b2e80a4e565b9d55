#include "core/app/placement.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

namespace mimble {
namespace {

long overlap_1d(long a, long a_length, long b, long b_length) {
  return std::max(0L, std::min(a + a_length, b + b_length) - std::max(a, b));
}

long long overlap(const DesktopRect& a, const DesktopRect& b) {
  return static_cast<long long>(overlap_1d(a.x, a.width, b.x, b.width)) *
         overlap_1d(a.y, a.height, b.y, b.height);
}

// How far apart two rectangles are (0 when they touch or overlap), squared.
long long distance_squared(const DesktopRect& a, const DesktopRect& b) {
  const auto gap = [](long a, long a_length, long b, long b_length) -> long long {
    if (a + a_length < b) return b - (a + a_length);
    if (b + b_length < a) return a - (b + b_length);
    return 0;
  };
  const long long dx = gap(a.x, a.width, b.x, b.width);
  const long long dy = gap(a.y, a.height, b.y, b.height);
  return dx * dx + dy * dy;
}

long clamp_start(long start, long length, long area_start, long area_length) {
  if (length >= area_length) return area_start;
  return std::clamp(start, area_start, area_start + area_length - length);
}

bool inside(const DesktopRect& window, const DesktopRect& area) {
  return window.x >= area.x && window.y >= area.y && window.x + window.width <= area.x + area.width &&
         window.y + window.height <= area.y + area.height;
}

const DesktopMonitor& primary_monitor(std::span<const DesktopMonitor> monitors) {
  const auto primary = std::ranges::find_if(monitors, &DesktopMonitor::primary);
  return primary != monitors.end() ? *primary : monitors.front();
}

}  // namespace

std::size_t monitor_of(const DesktopRect& window, std::span<const DesktopMonitor> monitors) {
  std::size_t best = 0;
  long long best_overlap = -1;
  for (std::size_t i = 0; i < monitors.size(); ++i) {
    const long long shared = overlap(window, monitors[i].geometry);
    if (shared > best_overlap) {
      best = i;
      best_overlap = shared;
    }
  }
  if (best_overlap > 0) return best;
  long long nearest = std::numeric_limits<long long>::max();
  for (std::size_t i = 0; i < monitors.size(); ++i) {
    const long long distance = distance_squared(window, monitors[i].geometry);
    if (distance < nearest) {
      best = i;
      nearest = distance;
    }
  }
  return best;
}

DesktopRect moved_inside(const DesktopRect& window, const DesktopRect& area) {
  return {clamp_start(window.x, window.width, area.x, area.width),
          clamp_start(window.y, window.height, area.y, area.height), window.width, window.height};
}

DesktopRect kept_on_screen(const DesktopRect& window, std::span<const DesktopMonitor> monitors) {
  if (monitors.empty()) return window;
  return moved_inside(window, monitors[monitor_of(window, monitors)].work_area);
}

DesktopRect resized_about(const DesktopRect& window, long width, long height, double fx, double fy) {
  const auto fraction = [](double f) { return std::isfinite(f) ? std::clamp(f, 0.0, 1.0) : 0.0; };
  const auto start = [](long start, long old_length, long new_length, double f) {
    return start + std::lround(f * static_cast<double>(old_length - new_length));
  };
  return {start(window.x, window.width, width, fraction(fx)),
          start(window.y, window.height, height, fraction(fy)), width, height};
}

DesktopRect first_place(long width, long height, std::span<const DesktopMonitor> monitors) {
  if (monitors.empty()) return {0, 0, width, height};
  const DesktopRect& area = primary_monitor(monitors).work_area;
  const DesktopRect corner{area.x + area.width - width - kFirstPlaceMargin,
                           area.y + area.height - height - kFirstPlaceMargin, width, height};
  return moved_inside(corner, area);
}

DesktopRect placed_beside(const DesktopRect& owner, long width, long height,
                          std::span<const DesktopMonitor> monitors) {
  if (monitors.empty()) return {owner.x + owner.width + kBesideGap, owner.y, width, height};
  const DesktopRect& area = monitors[monitor_of(owner, monitors)].work_area;
  width = std::min(width, area.width);
  height = std::min(height, area.height);
  // Level with the owner where it can be, then inside the area along the other edge.
  const long level_y = clamp_start(owner.y + (owner.height - height) / 2, height, area.y, area.height);
  const long level_x = clamp_start(owner.x + (owner.width - width) / 2, width, area.x, area.width);
  const std::array<DesktopRect, 4> sides{{
      {owner.x + owner.width + kBesideGap, level_y, width, height},
      {owner.x - kBesideGap - width, level_y, width, height},
      {level_x, owner.y + owner.height + kBesideGap, width, height},
      {level_x, owner.y - kBesideGap - height, width, height},
  }};
  for (const DesktopRect& side : sides) {
    if (inside(side, area)) return side;
  }
  // Nowhere beside it fits: of the sides pushed into the area, the one that hides least of it.
  DesktopRect best = moved_inside(sides[0], area);
  for (const DesktopRect& side : sides) {
    const DesktopRect candidate = moved_inside(side, area);
    if (overlap(candidate, owner) < overlap(best, owner)) best = candidate;
  }
  return best;
}

std::string monitor_arrangement(std::span<const DesktopMonitor> monitors) {
  std::vector<std::string> parts;
  parts.reserve(monitors.size());
  for (const DesktopMonitor& monitor : monitors) {
    const DesktopRect& g = monitor.geometry;
    parts.push_back(std::to_string(g.width) + "x" + std::to_string(g.height) + "+" + std::to_string(g.x) +
                    "+" + std::to_string(g.y) + (monitor.primary ? "*" : ""));
  }
  std::ranges::sort(parts);
  std::string text;
  for (const std::string& part : parts) {
    if (!text.empty()) text += ",";
    text += part;
  }
  return text;
}

}  // namespace mimble
