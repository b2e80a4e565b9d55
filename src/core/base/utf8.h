#pragma once
// Reading UTF-8 one well-formed sequence at a time.
#include <cstddef>
#include <string_view>

namespace mimble {

// The length of the well-formed UTF-8 sequence starting at `at` (< text.size()), or 0
// (encoded surrogates, overlong forms and code points past U+10FFFF are not well formed).
std::size_t utf8_length(std::string_view text, std::size_t at);

// The code point of the well-formed sequence of `length` bytes starting at `at`.
char32_t utf8_code_point(std::string_view text, std::size_t at, std::size_t length);

}  // namespace mimble
