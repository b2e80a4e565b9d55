#pragma once
// The pet-input payload: one compact JSON object per global input event, "type" first.
#include <optional>
#include <string>
#include <string_view>

#include "core/input/hook.h"

namespace mimble {

// {"type":"keyDown","code":…,"label":…}: the whole translation of a key press.
std::string key_down_payload(unsigned vk, std::optional<std::string_view> typed_text);

// Writers for already translated values; strings are JSON-escaped.
std::string key_down_json(std::string_view code, std::string_view label);
std::string key_up_json(std::string_view code);
std::string button_json(MouseButton button, bool down);
std::string move_json(long x, long y);
std::string wheel_json(long raw_delta, bool horizontal);

std::string_view button_name(MouseButton button);  // "left", "right", "middle", "other"
// Whole notches, truncated toward zero, positive away from the user; 0 for horizontal.
long wheel_notches(long raw_delta, bool horizontal);

// Appends `text` as a JSON string (quotes included) to `out`.
void append_json_string(std::string& out, std::string_view text);

}  // namespace mimble
