#pragma once
// Serves one message a page posted through the bridge: a command (host command or window
// operation) answered to the sender, or an event passed on to every page. UI thread.
#include <optional>
#include <string>
#include <string_view>

#include "core/app/host_state.h"
#include "core/app/shell.h"
#include "core/bridge/window_target.h"

namespace mimble {

// The reply message (JSON text) for the sender, when the message asked for one. An event is
// broadcast through `shell.emit`; a message that is not understood and carries no id is
// dropped.
std::optional<std::string> handle_page_message(std::string_view text, HostState& state,
                                               Shell& shell, WindowTarget& window);

}  // namespace mimble
