// core/input/upper_case.h on Windows: the full Unicode case mapping of the ICU that Windows 10 (1903
// and later) ships as icu.dll ("ß" becomes "SS"), loaded from the system folder when the
// program first needs it. Where there is none, the system's own mapping (LCMapStringEx,
// invariant locale) serves instead; it maps one UTF-16 unit to one, so "ß" stays "ß".
#include <windows.h>

#include <climits>

#include "core/input/upper_case.h"
#include "platform/windows/text.h"

namespace mimble {
namespace {

using win32::narrow;
using win32::widen;

// u_strToUpper of ICU's C API: (dest, capacity, src, length, locale, error code).
using ToUpper = int32_t(__cdecl*)(wchar_t*, int32_t, const wchar_t*, int32_t, const char*, int*);
constexpr int kIcuBufferOverflow = 15;  // U_BUFFER_OVERFLOW_ERROR; errors are above 0

ToUpper icu_to_upper() {
  // Loaded once and kept: the module lives as long as the program.
  static const ToUpper found = [] {
    HMODULE icu = LoadLibraryExW(L"icu.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    return icu ? reinterpret_cast<ToUpper>(reinterpret_cast<void*>(GetProcAddress(icu, "u_strToUpper"))) : nullptr;
  }();
  return found;
}

Result<std::wstring> with_icu(ToUpper to_upper, std::wstring_view in) {
  std::wstring upper(in.size() + 8, L'\0');
  for (int attempt = 0; attempt < 2; ++attempt) {
    int status = 0;
    // The root locale: no mapping of one language only, such as the Turkish dotted I.
    const int32_t length = to_upper(upper.data(), static_cast<int32_t>(upper.size()), in.data(),
                                    static_cast<int32_t>(in.size()), "", &status);
    if (status == kIcuBufferOverflow && length > 0) {
      upper.assign(static_cast<std::size_t>(length), L'\0');
      continue;
    }
    if (status > 0 || length < 0) return fail("the text cannot be upper-cased (ICU error " + std::to_string(status) + ")");
    upper.resize(static_cast<std::size_t>(length));
    return upper;
  }
  return fail("the text cannot be upper-cased (ICU's size changed)");
}

Result<std::wstring> with_system(std::wstring_view in) {
  const int size = LCMapStringEx(LOCALE_NAME_INVARIANT, LCMAP_UPPERCASE, in.data(), static_cast<int>(in.size()),
                                 nullptr, 0, nullptr, nullptr, 0);
  if (size <= 0) return fail("the text cannot be upper-cased (" + std::to_string(GetLastError()) + ")");
  std::wstring upper(static_cast<std::size_t>(size), L'\0');
  if (LCMapStringEx(LOCALE_NAME_INVARIANT, LCMAP_UPPERCASE, in.data(), static_cast<int>(in.size()), upper.data(),
                    size, nullptr, nullptr, 0) != size) {
    return fail("the text cannot be upper-cased (" + std::to_string(GetLastError()) + ")");
  }
  return upper;
}

}  // namespace

// The text as a layout types it on Windows: the system's mappings take it as it is, and the
// result is written as UTF-8 once, for the payload.
Result<std::string> upper_case(std::u16string_view text) {
  if (text.empty()) return std::string();
  if (text.size() > static_cast<std::size_t>(INT_MAX / 4)) return fail("the text is too long");
  const std::wstring_view in(reinterpret_cast<const wchar_t*>(text.data()), text.size());
  const ToUpper to_upper = icu_to_upper();
  auto upper = to_upper ? with_icu(to_upper, in) : with_system(in);
  if (!upper) return upper.failure();
  std::string out = narrow(*upper);
  if (out.empty()) return fail("the upper-cased text cannot be written as UTF-8");
  return out;
}

Result<std::string> upper_case(std::string_view text) {
  if (text.empty()) return std::string();
  if (text.size() > static_cast<std::size_t>(INT_MAX / 4)) return fail("the text is too long");
  const std::wstring in = widen(text);
  if (in.empty()) return fail("the text cannot be handed to the system");
  return upper_case(std::u16string_view(reinterpret_cast<const char16_t*>(in.data()), in.size()));
}

}  // namespace mimble
