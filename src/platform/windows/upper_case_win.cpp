// core/upper_case.h with the system's own case mapping (LCMapStringEx, invariant locale).
// Unlike ICU it maps one UTF-16 unit to one: "ß" stays "ß" instead of becoming "SS".
#include <windows.h>

#include <climits>

#include "core/input/upper_case.h"
#include "platform/windows/text.h"

namespace mimble {

using windows_shell::narrow;
using windows_shell::widen;

Result<std::string> upper_case(std::string_view text) {
  if (text.empty()) return std::string();
  if (text.size() > static_cast<std::size_t>(INT_MAX / 2)) return fail("the text is too long");
  const std::wstring in = widen(text);
  if (in.empty()) return fail("the text cannot be handed to the system");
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
