#include "core/bridge/window_commands.h"

#include <cmath>
#include <string>
#include <vector>

#include "core/bridge/wire.h"

namespace mimble {
namespace {

using nlohmann::json;
using namespace wire::command;

// The member `member` of `object` as a number, or the error naming the command and the
// argument (`name`, as the page would write it: "rects[2].width").
Result<double> number_member(std::string_view command, const json& object, const char* member,
                             const std::string& name) {
  const std::string prefix = std::string(command) + ": ";
  const auto it = object.find(member);
  if (it == object.end()) return fail(prefix + "missing argument \"" + name + "\"");
  if (!it->is_number()) {
    return fail(prefix + "argument \"" + name + "\" must be a number, got " + it->type_name());
  }
  return it->get<double>();
}

// The same, a finite number within [min, max].
Result<double> number_in(std::string_view command, const json& object, const char* member,
                         const std::string& name, double min, double max) {
  auto value = number_member(command, object, member, name);
  if (value && (!std::isfinite(*value) || *value < min || *value > max)) {
    return fail(std::string(command) + ": argument \"" + name + "\" must be a finite number from " +
                std::to_string(static_cast<long>(min)) + " to " + std::to_string(static_cast<long>(max)));
  }
  return value;
}

Result<double> edge(const json& args, const char* name) {
  auto value = number_member(kWindowSetSize, args, name, name);
  if (value && (!std::isfinite(*value) || *value <= 0 || *value > kMaxWindowEdge)) {
    return fail(std::string(kWindowSetSize) + ": argument \"" + name +
                "\" must be a finite number greater than 0 and at most " +
                std::to_string(static_cast<int>(kMaxWindowEdge)));
  }
  return value;
}

Failure not_an_object(std::string_view command, const json& args, const char* members) {
  return fail(std::string(command) + ": arguments must be a JSON object with " + members + ", got " +
              args.type_name());
}

// The size and the point to keep still that window_set_size names, or the error naming the
// argument. Without an anchor the top-left corner stays.
Result<std::pair<WindowSize, ResizeAnchor>> parse_window_size(const json& args) {
  if (!args.is_object()) return not_an_object(kWindowSetSize, args, "width and height");
  const auto width = edge(args, "width");
  if (!width) return width.failure();
  const auto height = edge(args, "height");
  if (!height) return height.failure();
  ResizeAnchor anchor;
  if (const auto it = args.find("anchor"); it != args.end()) {
    if (!it->is_object()) {
      return fail(std::string(kWindowSetSize) + ": argument \"anchor\" must be an object with x and y, got " +
                  it->type_name());
    }
    const auto x = number_in(kWindowSetSize, *it, "x", "anchor.x", 0, 1);
    if (!x) return x.failure();
    const auto y = number_in(kWindowSetSize, *it, "y", "anchor.y", 0, 1);
    if (!y) return y.failure();
    anchor = {*x, *y};
  }
  return std::pair{WindowSize{*width, *height}, anchor};
}

Result<PhysicalPosition> parse_position(const json& args) {
  if (!args.is_object()) return not_an_object(kWindowSetPosition, args, "x and y");
  const auto limit = static_cast<double>(kMaxDesktopCoordinate);
  const auto x = number_in(kWindowSetPosition, args, "x", "x", -limit, limit);
  if (!x) return x.failure();
  const auto y = number_in(kWindowSetPosition, args, "y", "y", -limit, limit);
  if (!y) return y.failure();
  return PhysicalPosition{std::lround(*x), std::lround(*y)};
}

Result<std::vector<LogicalRect>> parse_region(const json& args) {
  const std::string prefix = std::string(kWindowSetInputRegion) + ": ";
  if (!args.is_object()) return not_an_object(kWindowSetInputRegion, args, "rects");
  const auto it = args.find("rects");
  if (it == args.end()) return fail(prefix + "missing argument \"rects\"");
  if (!it->is_array()) return fail(prefix + "argument \"rects\" must be an array, got " + it->type_name());
  if (it->size() > kMaxRegionRects) {
    return fail(prefix + "argument \"rects\" may hold at most " + std::to_string(kMaxRegionRects) +
                " rectangles, got " + std::to_string(it->size()));
  }
  std::vector<LogicalRect> region;
  region.reserve(it->size());
  for (std::size_t i = 0; i < it->size(); ++i) {
    const json& rect = (*it)[i];
    const std::string name = "rects[" + std::to_string(i) + "]";
    if (!rect.is_object()) {
      return fail(prefix + "argument \"" + name + "\" must be an object with x, y, width and height, got " +
                  rect.type_name());
    }
    double values[4];
    const char* members[4] = {"x", "y", "width", "height"};
    for (int m = 0; m < 4; ++m) {
      // A rectangle may begin above or left of the window (a margin) but reaches no further
      // than the largest window does.
      const double min = m < 2 ? -kMaxWindowEdge : 0;
      auto value = number_in(kWindowSetInputRegion, rect, members[m], name + "." + members[m], min, kMaxWindowEdge);
      if (!value) return value.failure();
      values[m] = *value;
    }
    region.push_back({values[0], values[1], values[2], values[3]});
  }
  return region;
}

nlohmann::ordered_json window_place(PhysicalPosition position, double scale, std::string_view monitors) {
  return {{"x", position.x}, {"y", position.y}, {"scale", scale}, {"monitors", std::string(monitors)}};
}

bool is_window_command(std::string_view name) {
  return name == kWindowSetSize || name == kWindowSetPosition || name == kWindowSetInputRegion ||
         name == kWindowStartDrag || name == kWindowFocus || name == kWindowClose ||
         name == kWindowOuterPosition || name == kWindowScaleFactor;
}

bool takes_arguments(std::string_view name) {
  return name == kWindowSetSize || name == kWindowSetPosition || name == kWindowSetInputRegion;
}

}  // namespace

std::optional<CommandResult> dispatch_window_command(WindowTarget& target, std::string_view name,
                                                     const json& args) {
  if (!is_window_command(name)) return std::nullopt;
  // The argument-free operations accept no arguments or an empty object alike.
  if (!takes_arguments(name) && !args.is_null() && !args.is_object()) {
    return CommandResult(fail(std::string(name) + ": arguments must be a JSON object, got " +
                              args.type_name()));
  }
  if (name == kWindowSetSize) {
    const auto size = parse_window_size(args);
    if (!size) return CommandResult(size.failure());
    target.set_size(size->first, size->second);
    return CommandResult(nullptr);
  }
  if (name == kWindowSetPosition) {
    const auto position = parse_position(args);
    if (!position) return CommandResult(position.failure());
    target.set_position(*position);
    return CommandResult(nullptr);
  }
  if (name == kWindowSetInputRegion) {
    auto region = parse_region(args);
    if (!region) return CommandResult(region.failure());
    target.set_input_region(std::move(*region));
    return CommandResult(nullptr);
  }
  if (name == kWindowStartDrag) {
    target.start_drag();
    return CommandResult(nullptr);
  }
  if (name == kWindowFocus) {
    target.focus();
    return CommandResult(nullptr);
  }
  if (name == kWindowClose) {
    target.close();
    return CommandResult(nullptr);
  }
  if (name == kWindowOuterPosition) {
    return CommandResult(json(window_place(target.outer_position(), target.scale_factor(), target.monitor_arrangement())));
  }
  return CommandResult(target.scale_factor());
}

std::string window_moved_payload(PhysicalPosition position, double scale, std::string_view monitors) {
  return window_place(position, scale, monitors).dump();
}

}  // namespace mimble
