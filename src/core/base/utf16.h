#pragma once
// Reading UTF-16 one well-formed sequence at a time.
#include <cstddef>
#include <string_view>

namespace mimble {

// The length of the well-formed UTF-16 sequence starting at `at` (< text.size()): 1, 2 for a
// surrogate pair, or 0 for a surrogate without its partner.
std::size_t utf16_length(std::u16string_view text, std::size_t at);

// The code point of the well-formed sequence of `length` units starting at `at`.
char32_t utf16_code_point(std::u16string_view text, std::size_t at, std::size_t length);

}  // namespace mimble
