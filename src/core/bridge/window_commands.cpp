#include "core/bridge/window_commands.h"

#include <cmath>
#include <string>

#include "core/bridge/wire.h"

namespace mimble {
namespace {

using nlohmann::json;
using namespace wire::command;

Result<double> edge(const json& args, const char* name) {
  const std::string prefix = std::string(kWindowSetSize) + ": ";
  const auto it = args.find(name);
  if (it == args.end()) return fail(prefix + "missing argument \"" + name + "\"");
  if (!it->is_number()) {
    return fail(prefix + "argument \"" + name + "\" must be a number, got " + it->type_name());
  }
  const double value = it->get<double>();
  if (!std::isfinite(value) || value <= 0 || value > kMaxWindowEdge) {
    return fail(prefix + "argument \"" + name +
                "\" must be a finite number greater than 0 and at most " +
                std::to_string(static_cast<int>(kMaxWindowEdge)));
  }
  return value;
}

// The size named by the arguments of window_set_size, or the error naming the argument.
Result<WindowSize> parse_window_size(const json& args) {
  if (!args.is_object()) {
    return fail(std::string(kWindowSetSize) + ": arguments must be a JSON object with width and height");
  }
  const auto width = edge(args, "width");
  if (!width) return width.failure();
  const auto height = edge(args, "height");
  if (!height) return height.failure();
  return WindowSize{*width, *height};
}

bool is_window_command(std::string_view name) {
  return name == kWindowSetSize || name == kWindowStartDrag || name == kWindowFocus ||
         name == kWindowOuterPosition || name == kWindowScaleFactor;
}

}  // namespace

std::optional<CommandResult> dispatch_window_command(WindowTarget& target, std::string_view name,
                                                     const json& args) {
  if (!is_window_command(name)) return std::nullopt;
  // The argument-free operations accept no arguments or an empty object alike.
  if (name != kWindowSetSize && !args.is_null() && !args.is_object()) {
    return CommandResult(fail(std::string(name) + ": arguments must be a JSON object, got " +
                              args.type_name()));
  }
  if (name == kWindowSetSize) {
    const auto size = parse_window_size(args);
    if (!size) return CommandResult(size.failure());
    target.set_size(*size);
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
  if (name == kWindowOuterPosition) {
    const auto position = target.outer_position();
    return CommandResult(json{{"x", position.x}, {"y", position.y}});
  }
  return CommandResult(target.scale_factor());
}

std::string window_moved_payload(PhysicalPosition position, double scale) {
  const nlohmann::ordered_json payload = {{"x", position.x}, {"y", position.y}, {"scale", scale}};
  return payload.dump();
}

}  // namespace mimble
