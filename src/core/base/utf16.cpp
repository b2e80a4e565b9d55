#include "core/base/utf16.h"

namespace mimble {
namespace {

bool is_high_surrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool is_low_surrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace

std::size_t utf16_length(std::u16string_view text, std::size_t at) {
  const char16_t unit = text[at];
  if (is_low_surrogate(unit)) return 0;
  if (!is_high_surrogate(unit)) return 1;
  return at + 1 < text.size() && is_low_surrogate(text[at + 1]) ? 2 : 0;
}

char32_t utf16_code_point(std::u16string_view text, std::size_t at, std::size_t length) {
  if (length == 1) return text[at];
  return 0x10000 + ((static_cast<char32_t>(text[at]) - 0xD800) << 10) +
         (static_cast<char32_t>(text[at + 1]) - 0xDC00);
}

}  // namespace mimble
