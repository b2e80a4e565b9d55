#pragma once
// The page side of the bridge, injected by the host at document start into the top frame of
// pages of its own origin: it defines window.__MIMBLE__ {label, invoke, listen, emit} and
// keeps one request for the host's messages waiting (bridge_outbox.h).
#include <string>
#include <string_view>

namespace mimble {

// The script for a window with this label. `sender_key` starts every message the script
// posts (bridge_protocol.h); page script never sees it.
std::string bridge_script(std::string_view label, std::string_view sender_key);

}  // namespace mimble
