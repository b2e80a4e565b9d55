#pragma once
// The `code` of a key in pet-input, from its Windows virtual-key code (key_table.h).
#include <optional>
#include <string>
#include <string_view>

namespace mimble {

// The name of a key the key table lists, nothing for any other code.
std::optional<std::string_view> named_key(unsigned vk);

// The `code` of a key: its name, or "Unknown(<vk in decimal>)".
std::string key_code(unsigned vk);

}  // namespace mimble
