#pragma once
// MIME types of the bundle's files, by extension (ASCII case-insensitive). Text types are
// served as UTF-8, which is what the page build writes.
#include <string_view>

namespace mimble {

// "application/octet-stream" for an extension not listed.
std::string_view mime_type_for(std::string_view path);

}  // namespace mimble
