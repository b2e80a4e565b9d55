#pragma once
// Upper-casing by the full Unicode case mapping in no particular language ("ß" becomes "SS",
// "i" becomes "I"), for key labels. The tables this needs come with the platform (ICU on
// Linux; on Windows the ICU the system ships, or the system's one-to-one mapping where it has
// none), so each platform defines these functions once. Each takes the text as a layout
// types it (key_text.h) and writes the UTF-8 the payload carries.
#include <string>
#include <string_view>

#include "core/base/result.h"

namespace mimble {

// `text` is valid UTF-8 (or UTF-16); the result is valid UTF-8. Fails only when the
// platform's mapping does.
Result<std::string> upper_case(std::string_view text);
Result<std::string> upper_case(std::u16string_view text);

}  // namespace mimble
