#pragma once
// UTF-8 (the host's and the bridge's text) to and from UTF-16 (Win32's). Ill-formed input
// becomes U+FFFD instead of failing.
#include <string>
#include <string_view>

namespace mimble::win32 {

std::wstring widen(std::string_view utf8);
std::string narrow(std::wstring_view utf16);

}  // namespace mimble::win32
