#include "core/bridge_window.h"

#include <cmath>
#include <string>

namespace mimble {
namespace {

using nlohmann::json;

constexpr std::string_view kSetSize = "window_set_size";
constexpr std::string_view kStartDrag = "window_start_drag";
constexpr std::string_view kFocus = "window_focus";
constexpr std::string_view kOuterPosition = "window_outer_position";
constexpr std::string_view kScaleFactor = "window_scale_factor";

std::variant<double, std::string> edge(const json& args, const char* name) {
  const std::string prefix = std::string(kSetSize) + ": ";
  const auto it = args.find(name);
  if (it == args.end()) return prefix + "missing argument \"" + name + "\"";
  if (!it->is_number()) {
    return prefix + "argument \"" + name + "\" must be a number, got " + it->type_name();
  }
  const double value = it->get<double>();
  if (!std::isfinite(value) || value <= 0 || value > kMaxWindowEdge) {
    return prefix + "argument \"" + name +
           "\" must be a finite number greater than 0 and at most " +
           std::to_string(static_cast<int>(kMaxWindowEdge));
  }
  return value;
}

}  // namespace

std::variant<WindowSize, std::string> parse_window_size(const json& args) {
  if (!args.is_object()) {
    return std::string(kSetSize) + ": arguments must be a JSON object with width and height";
  }
  auto width = edge(args, "width");
  if (auto* error = std::get_if<std::string>(&width)) return std::move(*error);
  auto height = edge(args, "height");
  if (auto* error = std::get_if<std::string>(&height)) return std::move(*error);
  return WindowSize{std::get<double>(width), std::get<double>(height)};
}

bool is_window_command(std::string_view name) {
  return name == kSetSize || name == kStartDrag || name == kFocus || name == kOuterPosition ||
         name == kScaleFactor;
}

std::optional<CommandResult> dispatch_window_command(WindowTarget& target, std::string_view name,
                                                     const json& args) {
  if (!is_window_command(name)) return std::nullopt;
  // The argument-free operations accept no arguments or an empty object alike.
  if (name != kSetSize && !args.is_null() && !args.is_object()) {
    return CommandResult{false, nullptr,
                         std::string(name) + ": arguments must be a JSON object, got " +
                             args.type_name()};
  }
  if (name == kSetSize) {
    auto size = parse_window_size(args);
    if (auto* error = std::get_if<std::string>(&size)) {
      return CommandResult{false, nullptr, std::move(*error)};
    }
    target.set_size(std::get<WindowSize>(size));
    return CommandResult{true, nullptr, {}};
  }
  if (name == kStartDrag) {
    target.start_drag();
    return CommandResult{true, nullptr, {}};
  }
  if (name == kFocus) {
    target.focus();
    return CommandResult{true, nullptr, {}};
  }
  if (name == kOuterPosition) {
    const auto position = target.outer_position();
    return CommandResult{true, json{{"x", position.x}, {"y", position.y}}, {}};
  }
  return CommandResult{true, target.scale_factor(), {}};
}

}  // namespace mimble
