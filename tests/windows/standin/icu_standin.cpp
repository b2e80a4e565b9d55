// A stand-in for the icu.dll Windows 10 (1903 and later) ships, with the one function of ICU's C
// API the program calls, u_strToUpper, following its contract: UTF-16 in and out, the length
// it needs returned, U_BUFFER_OVERFLOW_ERROR (15) when the buffer is too small. Its mapping
// covers what the tests use: ASCII letters, and the characters whose upper case is longer
// than themselves (ß to SS, ŉ to ʼN), which the system's own mapping cannot give.
#include <windows.h>

#include <cstdint>
#include <string>

extern "C" __declspec(dllexport) int32_t __cdecl u_strToUpper(wchar_t* dest, int32_t capacity, const wchar_t* src,
                                                               int32_t length, const char*, int* status) {
  if (!status || *status > 0) return 0;
  if (!src || length < -1 || capacity < 0 || (!dest && capacity > 0)) {
    *status = 1;  // U_ILLEGAL_ARGUMENT_ERROR
    return 0;
  }
  if (length == -1) length = static_cast<int32_t>(wcslen(src));
  std::wstring upper;
  for (int32_t i = 0; i < length; ++i) {
    const wchar_t c = src[i];
    if (c == L'\u00df') {
      upper += L"SS";
    } else if (c == L'\u0149') {
      upper += L"\u02bcN";
    } else if (c >= L'a' && c <= L'z') {
      upper += static_cast<wchar_t>(c - L'a' + L'A');
    } else {
      upper += c;
    }
  }
  const auto needed = static_cast<int32_t>(upper.size());
  if (needed > capacity) {
    *status = 15;  // U_BUFFER_OVERFLOW_ERROR
    return needed;
  }
  upper.copy(dest, upper.size());
  if (needed < capacity) dest[needed] = L'\0';
  return needed;
}
