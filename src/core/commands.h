#pragma once
// The host commands the pages may call: is_hidden, set_hidden {hidden}, set_locked {locked},
// open_dashboard. UI thread.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/host_state.h"

namespace mimble {

struct CommandResult {
  bool ok;
  nlohmann::json value;  // the result when ok (null for "done")
  std::string error;     // the failure text when not ok
};

// `args` is the JSON object of named arguments; null counts as no arguments (an empty
// object). An unknown command, arguments that are not an object, or a missing or
// non-boolean argument give an error naming the command (and the argument), and nothing
// changes. Never throws for any input.
CommandResult dispatch_command(HostState& state, std::string_view name,
                               const nlohmann::json& args);

}  // namespace mimble
