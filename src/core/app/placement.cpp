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

DesktopRect placed_beside(const DesktopRect& owner, long width, long height, long min_width, long min_height,
                          std::span<const DesktopMonitor> monitors) {
  if (monitors.empty()) return {owner.x + owner.width + kBesideGap, owner.y, width, height};
  const DesktopRect& area = monitors[monitor_of(owner, monitors)].work_area;
  width = std::min(width, area.width);
  height = std::min(height, area.height);
  min_width = std::min(min_width, width);
  min_height = std::min(min_height, height);
  // Level with the owner where it can be, then inside the area along the other edge.
  const auto level_y = [&](long h) { return clamp_start(owner.y + (owner.height - h) / 2, h, area.y, area.height); };
  const auto level_x = [&](long w) { return clamp_start(owner.x + (owner.width - w) / 2, w, area.x, area.width); };
  // The room on each side of the owner, in the order the sides are tried.
  const long right = area.x + area.width - (owner.x + owner.width + kBesideGap);
  const long left = owner.x - kBesideGap - area.x;
  const long below = area.y + area.height - (owner.y + owner.height + kBesideGap);
  const long above = owner.y - kBesideGap - area.y;
  const auto side = [&](int which, long w, long h) -> DesktopRect {
    switch (which) {
      case 0: return {owner.x + owner.width + kBesideGap, level_y(h), w, h};
      case 1: return {owner.x - kBesideGap - w, level_y(h), w, h};
      case 2: return {level_x(w), owner.y + owner.height + kBesideGap, w, h};
      default: return {level_x(w), owner.y - kBesideGap - h, w, h};
    }
  };
  const std::array<long, 4> room{right, left, below, above};
  for (int which = 0; which < 4; ++which) {
    const DesktopRect full = side(which, width, height);
    if (inside(full, area)) return full;
  }
  for (int which = 0; which < 4; ++which) {
    const bool across = which < 2;  // beside it: the width gives way; above or below: the height
    const long fits = room[static_cast<std::size_t>(which)];
    if (fits < (across ? min_width : min_height)) continue;
    const DesktopRect shrunk = side(which, across ? std::min(width, fits) : width, across ? height : std::min(height, fits));
    if (inside(shrunk, area)) return shrunk;
  }
  // Nowhere beside it fits: of the sides pushed into the area, the one that hides least of it.
  DesktopRect best = moved_inside(side(0, width, height), area);
  for (int which = 1; which < 4; ++which) {
    const DesktopRect candidate = moved_inside(side(which, width, height), area);
    if (overlap(candidate, owner) < overlap(best, owner)) best = candidate;
  }
  return best;
}

std::optional<std::size_t> opening_monitor(Placement placement, const std::optional<DesktopRect>& pet,
                                           std::span<const DesktopMonitor> monitors) {
  if (monitors.empty()) return std::nullopt;
  if (placement == Placement::BesidePet && pet) return monitor_of(*pet, monitors);
  return static_cast<std::size_t>(&primary_monitor(monitors) - monitors.data());
}

DesktopRect opening_frame(Placement placement, long width, long height, long min_width, long min_height,
                          const std::optional<DesktopRect>& pet, std::span<const DesktopMonitor> monitors) {
  if (placement == Placement::PetCorner) return first_place(width, height, monitors);
  if (pet) return placed_beside(*pet, width, height, min_width, min_height, monitors);
  if (monitors.empty()) return {0, 0, width, height};
  const DesktopRect& area = primary_monitor(monitors).work_area;
  return moved_inside({area.x + (area.width - width) / 2, area.y + (area.height - height) / 2, width, height}, area);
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
