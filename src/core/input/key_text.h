#pragma once
// What a key press types, as the platform's layout gives it: UTF-8 from xkbcommon, UTF-16
// from Windows' layouts. Each source hands its text on as it has it and the label rule
// (label.h) reads either, so the text is converted once, into the payload, instead of to
// UTF-8 for the listener, back for the system's case mapping, and back again.
#include <string_view>
#include <variant>

namespace mimble {

using KeyText = std::variant<std::string_view, std::u16string_view>;

}  // namespace mimble
