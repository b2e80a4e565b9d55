#pragma once
// The window operations a page may ask of its own window, with their argument checks.
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/commands.h"
#include "core/result.h"
#include "core/window_target.h"

namespace mimble {

// The largest window edge a page may ask for, in logical pixels: the pet's scene (362 x 322)
// at its largest size setting, 2.5. No window of ours needs more, and a page drawn thousands
// of pixels wide takes seconds per frame.
inline constexpr double kMaxWindowEdge = 905;

// The size named by `args` of window_set_size, or the error naming the command and the
// argument.
Result<WindowSize> parse_window_size(const nlohmann::json& args);

bool is_window_command(std::string_view name);

// Runs a window_* command against `target`. Nothing for a name that is not a window
// command. A bad argument changes nothing.
std::optional<CommandResult> dispatch_window_command(WindowTarget& target, std::string_view name,
                                                     const nlohmann::json& args);

}  // namespace mimble
