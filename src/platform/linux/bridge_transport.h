#pragma once
// How the page bridge reaches the host in WebKitGTK: two script message handlers. The page
// posts its messages to the first; to the second it keeps one request waiting, which the host
// answers with its messages as one JSON array text (core/bridge/outbox.h), so a host message
// reaches the page as data only and never becomes script text.
#include <string_view>

#include "core/bridge/script.h"

namespace mimble::gtk {

inline constexpr std::string_view kMessageHandlerName = "mimble";
inline constexpr std::string_view kPullHandlerName = "mimblePull";

// The bridge's transport over these two handlers.
BridgeTransport bridge_transport();

}  // namespace mimble::gtk
