#include "core/input/label.h"

#include <utility>

#include "core/base/utf16.h"
#include "core/base/utf8.h"
#include "core/input/upper_case.h"

namespace mimble {
namespace {

bool is_control(char32_t c) { return c <= 0x1F || (c >= 0x7F && c <= 0x9F); }

// Unicode's White_Space property, the characters the label's trimming removes.
bool is_white_space(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
         c == 0x205F || c == 0x3000;
}

// The typed text, read in the encoding its layout wrote.
std::size_t sequence_length(std::string_view text, std::size_t at) { return utf8_length(text, at); }
std::size_t sequence_length(std::u16string_view text, std::size_t at) { return utf16_length(text, at); }
char32_t code_point(std::string_view text, std::size_t at, std::size_t length) {
  return utf8_code_point(text, at, length);
}
char32_t code_point(std::u16string_view text, std::size_t at, std::size_t length) {
  return utf16_code_point(text, at, length);
}

template <class Char>
Result<std::string> label_from_text(std::basic_string_view<Char> typed_text) {
  // Text that is ill-formed or shows nothing is no label, and the caller falls back to the
  // key's name (the reasons are short, so that saying them allocates nothing). The text is
  // copied only when a control character has to go, which an ordinary key never types.
  std::basic_string<Char> kept;
  bool copied = false;
  bool visible = false;
  for (std::size_t at = 0; at < typed_text.size();) {
    const std::size_t length = sequence_length(typed_text, at);
    if (length == 0) return fail("ill-formed");
    const char32_t c = code_point(typed_text, at, length);
    if (is_control(c)) {
      if (!copied) kept.assign(typed_text.substr(0, at));
      copied = true;
    } else {
      if (copied) kept.append(typed_text.substr(at, length));
      visible = visible || !is_white_space(c);
    }
    at += length;
  }
  if (!visible) return fail("nothing shown");
  return upper_case(copied ? std::basic_string_view<Char>(kept) : typed_text);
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

std::string key_label(LabelRule rule, std::string_view code, std::optional<KeyText> typed_text) {
  if (rule.is_fixed()) return std::string(rule.fixed);
  if (typed_text) {
    auto label = std::visit([](auto text) { return label_from_text(text); }, *typed_text);
    if (label) return std::move(*label);
  }
  return label_from_name(code);
}

std::string key_label(std::string_view code, std::optional<KeyText> typed_text) {
  const KeyEntry* entry = key_with_code(code);
  return key_label(entry ? entry->label : kLabelFromText, code, typed_text);
}

}  // namespace mimble
