#include "core/input/pet_input.h"

#include <charconv>

#include "core/input/key_names.h"
#include "core/input/key_table.h"
#include "core/input/label.h"

namespace mimble {
namespace {

// Room for the longest key event without a reallocation.
constexpr std::size_t kTypicalPayload = 64;

// A payload's text up to its first value, with room for the rest. Inline: every event's
// payload starts here, and a call would cost the pointer's moves a measurable share.
inline std::string payload(std::string_view head) {
  std::string out;
  out.reserve(kTypicalPayload);
  out.append(head);
  return out;
}

void append_number(std::string& out, long value) {
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  out.append(digits, end);
}

}  // namespace

void append_json_string(std::string& out, std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  out.push_back('"');
  std::size_t run = 0;  // start of the pending stretch that needs no escape
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c != '"' && c != '\\') continue;
    out.append(text.data() + run, i - run);
    run = i + 1;
    switch (c) {
      case '"': out.append("\\\""); break;
      case '\\': out.append("\\\\"); break;
      case '\b': out.append("\\b"); break;
      case '\f': out.append("\\f"); break;
      case '\n': out.append("\\n"); break;
      case '\r': out.append("\\r"); break;
      case '\t': out.append("\\t"); break;
      default: {
        const char escaped[] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 0xF]};
        out.append(escaped, sizeof escaped);
      }
    }
  }
  out.append(text.data() + run, text.size() - run);
  out.push_back('"');
}

std::string key_down_json(std::string_view code, std::string_view label) {
  std::string out = payload(R"({"type":"keyDown","code":)");
  append_json_string(out, code);
  out.append(R"(,"label":)");
  append_json_string(out, label);
  out.push_back('}');
  return out;
}

std::string key_up_json(std::string_view code) {
  std::string out = payload(R"({"type":"keyUp","code":)");
  append_json_string(out, code);
  out.push_back('}');
  return out;
}

std::string_view button_name(MouseButton button) {
  switch (button) {
    case MouseButton::Left: return "left";
    case MouseButton::Right: return "right";
    case MouseButton::Middle: return "middle";
    case MouseButton::Other: break;
  }
  return "other";
}

std::string button_json(MouseButton button, bool down) {
  std::string out = payload(down ? R"({"type":"mouseDown","button":)" : R"({"type":"mouseUp","button":)");
  append_json_string(out, button_name(button));
  out.push_back('}');
  return out;
}

std::string move_json(long x, long y) {
  std::string out = payload(R"({"type":"move","x":)");
  append_number(out, x);
  out.append(R"(,"y":)");
  append_number(out, y);
  out.push_back('}');
  return out;
}

std::string wheel_json(long notches, bool horizontal) {
  std::string out = payload(R"({"type":"wheel","dy":)");
  append_number(out, horizontal ? 0 : notches);
  out.push_back('}');
  return out;
}

std::string key_down_payload(unsigned vk, std::optional<KeyText> typed_text) {
  if (const KeyEntry* entry = key_with_vk(vk)) {
    return key_down_json(entry->code, key_label(entry->label, entry->code, typed_text));
  }
  const std::string code = key_code(vk);
  return key_down_json(code, key_label(kLabelFromText, code, typed_text));
}

}  // namespace mimble
