#pragma once
// The host commands the pages may call: is_hidden, set_hidden {hidden}, set_locked {locked},
// open_dashboard, list_notices, is_autostart_enabled, set_autostart_enabled {enabled}
// (bridge/wire.h names them). UI thread.
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/app/host_state.h"
#include "core/bridge/protocol.h"

namespace mimble {

// `args` is the JSON object of named arguments; null counts as no arguments (an empty
// object). An unknown command, arguments that are not an object, or a missing or
// non-boolean argument give an error naming the command (and the argument), and nothing
// changes. Never throws for any input.
CommandResult dispatch_command(HostState& state, std::string_view name,
                               const nlohmann::json& args);

}  // namespace mimble
