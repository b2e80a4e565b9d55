#pragma once
// The short text floated above a pressed key (`label`): never empty.
#include <optional>
#include <string>
#include <string_view>

namespace mimble {

// First rule that applies: a fixed label for the code; the typed text without control
// characters, upper-cased (full Unicode mapping), when it holds more than white space;
// otherwise from the code's name. Text that is not valid UTF-8 counts as absent.
std::string key_label(std::string_view code, std::optional<std::string_view> typed_text);

// The last rule: up to four characters of the code's name, without a "Key" or "Num" prefix.
std::string label_from_name(std::string_view code);

}  // namespace mimble
