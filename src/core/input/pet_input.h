#pragma once
// The pet-input payload: one compact JSON object per global input event, "type" first.
#include <optional>
#include <string>
#include <string_view>

#include "core/input/hook.h"
#include "core/input/key_text.h"

namespace mimble {

// {"type":"keyDown","code":…,"label":…}: the whole translation of a key press.
std::string key_down_payload(unsigned vk, std::optional<KeyText> typed_text);

// Writers for already translated values; strings are JSON-escaped.
std::string key_down_json(std::string_view code, std::string_view label);
std::string key_up_json(std::string_view code);
std::string button_json(MouseButton button, bool down);
std::string move_json(long x, long y);
// A wheel turn's "dy": its notches, for a vertical turn only (a horizontal one counts 0).
std::string wheel_json(long notches, bool horizontal);

std::string_view button_name(MouseButton button);  // "left", "right", "middle", "other"

// Appends `text` as a JSON string (quotes included) to `out`.
void append_json_string(std::string& out, std::string_view text);

}  // namespace mimble
