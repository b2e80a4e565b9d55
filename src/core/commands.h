#pragma once
// The host commands the pages may call: is_hidden, set_hidden {hidden}, set_locked {locked},
// open_dashboard. UI thread.
#include <array>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/host_state.h"
#include "core/result.h"

namespace mimble {

inline constexpr std::string_view kIsHidden = "is_hidden";
inline constexpr std::string_view kSetHidden = "set_hidden";
inline constexpr std::string_view kSetLocked = "set_locked";
inline constexpr std::string_view kOpenDashboard = "open_dashboard";

// The names dispatch_command serves; a bridge can route every other name elsewhere.
inline constexpr std::array<std::string_view, 4> kHostCommands{kIsHidden, kSetHidden,
                                                               kSetLocked, kOpenDashboard};

// The command's result (null for "done"), or its failure text.
using CommandResult = Result<nlohmann::json>;

// `args` is the JSON object of named arguments; null counts as no arguments (an empty
// object). An unknown command, arguments that are not an object, or a missing or
// non-boolean argument give an error naming the command (and the argument), and nothing
// changes. Never throws for any input.
CommandResult dispatch_command(HostState& state, std::string_view name,
                               const nlohmann::json& args);

}  // namespace mimble
