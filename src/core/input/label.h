#pragma once
// The short text floated above a pressed key (`label`): never empty.
#include <optional>
#include <string>
#include <string_view>

#include "core/input/key_table.h"
#include "core/input/key_text.h"

namespace mimble {

// The label of the key named `code` whose rule (key_table.h) is `rule`. First rule that
// applies: the fixed label; the typed text without control characters, upper-cased (full
// Unicode mapping), when it holds more than white space; otherwise from the code's name. Text
// that is not well-formed UTF-8 (or UTF-16) counts as absent.
std::string key_label(LabelRule rule, std::string_view code, std::optional<KeyText> typed_text);

// The same by the name alone, with the rule the key table gives it.
std::string key_label(std::string_view code, std::optional<KeyText> typed_text);

// The last rule: up to four characters of the code's name, without a "Key" or "Num" prefix.
std::string label_from_name(std::string_view code);

}  // namespace mimble
