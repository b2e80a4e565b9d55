#pragma once
// A window's sender key (protocol.h, open_envelope): 128 bits from the system's random source,
// as lower-case hex, new for every window.
#include <optional>
#include <string>

namespace mimble {

// Nothing when the system's random source cannot be read.
std::optional<std::string> new_sender_key();

}  // namespace mimble
