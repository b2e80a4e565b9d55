// core/upper_case.h with the system's own case mapping (LCMapStringEx, invariant locale).
// Unlike ICU it maps one UTF-16 unit to one: "ß" stays "ß" instead of becoming "SS".
#include <windows.h>

#include <climits>

#include "core/upper_case.h"

namespace mimble {
namespace {

std::wstring wide(std::string_view text) {
  const int size = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(),
                                       static_cast<int>(text.size()), nullptr, 0);
  if (size <= 0) return {};
  std::wstring out(static_cast<std::size_t>(size), L'\0');
  MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), static_cast<int>(text.size()),
                      out.data(), size);
  return out;
}

std::string narrow(const std::wstring& text) {
  const int size = WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text.data(),
                                       static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
  if (size <= 0) return {};
  std::string out(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text.data(), static_cast<int>(text.size()),
                      out.data(), size, nullptr, nullptr);
  return out;
}

}  // namespace

Result<std::string> upper_case(std::string_view text) {
  if (text.empty()) return std::string();
  if (text.size() > static_cast<std::size_t>(INT_MAX / 2)) return fail("the text is too long");
  const std::wstring in = wide(text);
  if (in.empty()) return fail("the text is not UTF-8");
  const int size = LCMapStringEx(LOCALE_NAME_INVARIANT, LCMAP_UPPERCASE, in.data(),
                                 static_cast<int>(in.size()), nullptr, 0, nullptr, nullptr, 0);
  if (size <= 0) return fail("the text cannot be upper-cased (" + std::to_string(GetLastError()) + ")");
  std::wstring upper(static_cast<std::size_t>(size), L'\0');
  if (LCMapStringEx(LOCALE_NAME_INVARIANT, LCMAP_UPPERCASE, in.data(), static_cast<int>(in.size()),
                    upper.data(), size, nullptr, nullptr, 0) != size) {
    return fail("the text cannot be upper-cased (" + std::to_string(GetLastError()) + ")");
  }
  std::string out = narrow(upper);
  if (out.empty()) return fail("the upper-cased text cannot be written as UTF-8");
  return out;
}

}  // namespace mimble
