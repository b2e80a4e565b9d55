#include "core/input/label.h"

#include <array>
#include <utility>

#include "core/input/upper_case.h"
#include "core/base/utf8.h"

namespace mimble {
namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 20> kFixedLabels{{
    {"Alt", "alt"},
    {"AltGr", "alt"},
    {"ControlLeft", "ctrl"},
    {"ControlRight", "ctrl"},
    {"ShiftLeft", "\u21E7"},
    {"ShiftRight", "\u21E7"},
    {"MetaLeft", "\u2318"},
    {"MetaRight", "\u2318"},
    {"Backspace", "\u232B"},
    {"CapsLock", "\u21EA"},
    {"Delete", "del"},
    {"Escape", "esc"},
    {"Tab", "\u21E5"},
    {"Space", "\u2423"},
    {"Return", "\u23CE"},
    {"KpReturn", "\u23CE"},
    {"LeftArrow", "\u2190"},
    {"UpArrow", "\u2191"},
    {"RightArrow", "\u2192"},
    {"DownArrow", "\u2193"},
}};

bool is_control(char32_t c) { return c <= 0x1F || (c >= 0x7F && c <= 0x9F); }

// Unicode's White_Space property, the characters the label's trimming removes.
bool is_white_space(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
         c == 0x205F || c == 0x3000;
}

std::optional<std::string_view> fixed_label(std::string_view code) {
  for (const auto& [name, label] : kFixedLabels) {
    if (code == name) return label;
  }
  return std::nullopt;
}

std::optional<std::string> label_from_text(std::string_view typed_text) {
  // Ill-formed UTF-8 gives nothing, and the caller falls back to the key's name.
  std::string kept;
  bool visible = false;
  for (std::size_t at = 0; at < typed_text.size();) {
    const std::size_t length = utf8_length(typed_text, at);
    if (length == 0) return std::nullopt;
    const char32_t c = utf8_code_point(typed_text, at, length);
    if (!is_control(c)) {
      kept.append(typed_text.substr(at, length));
      visible = visible || !is_white_space(c);
    }
    at += length;
  }
  if (!visible) return std::nullopt;
  auto upper = upper_case(kept);
  if (!upper) return std::nullopt;
  return std::move(*upper);
}

}  // namespace

std::string label_from_name(std::string_view code) {
  if (code.starts_with("Key")) {
    code.remove_prefix(3);
  } else if (code.starts_with("Num")) {
    code.remove_prefix(3);
  }
  // Key names are ASCII, so four bytes are four characters.
  return std::string(code.substr(0, 4));
}

std::string key_label(std::string_view code, std::optional<std::string_view> typed_text) {
  if (auto label = fixed_label(code)) return std::string(*label);
  if (typed_text) {
    if (auto label = label_from_text(*typed_text)) return std::move(*label);
  }
  return label_from_name(code);
}

}  // namespace mimble
