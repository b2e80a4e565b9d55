// core/input/upper_case.h with ICU, which maps the text in the encoding it comes in: UTF-8 as
// xkbcommon types it goes through no UTF-16 copy and back.
#include <unicode/casemap.h>
#include <unicode/ustring.h>

#include <climits>

#include "core/input/upper_case.h"

namespace mimble {
namespace {

// The root locale: no mapping of one language only, such as the Turkish dotted I.
constexpr const char* kRootLocale = "";

// Runs an ICU call that writes text and reports the length it needs, into a string of
// `guess` units, and once more at the length it asks for when that was too short. A key
// usually types one character, which fits a string's own small buffer.
template <class Text, class Call>
Result<Text> written(std::size_t guess, Call call) {
  Text out(guess, 0);
  for (int attempt = 0; attempt < 2; ++attempt) {
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = call(out.data(), static_cast<int32_t>(out.size()), status);
    if (status == U_BUFFER_OVERFLOW_ERROR) {
      out.assign(static_cast<std::size_t>(length), 0);
      continue;
    }
    if (U_FAILURE(status)) {
      return fail(std::string("the text cannot be upper-cased (") + u_errorName(status) + ")");
    }
    out.resize(static_cast<std::size_t>(length));
    return out;
  }
  return fail("the text cannot be upper-cased (ICU's size changed)");
}

}  // namespace

Result<std::string> upper_case(std::string_view text) {
  if (text.size() > static_cast<std::size_t>(INT32_MAX / 4)) return fail("the text is too long");
  // Upper case takes up to three times the bytes ("ΐ" becomes three characters).
  return written<std::string>(text.size() * 3, [&](char* dest, int32_t capacity, UErrorCode& status) {
    return icu::CaseMap::utf8ToUpper(kRootLocale, 0, text.data(), static_cast<int32_t>(text.size()), dest,
                                     capacity, nullptr, status);
  });
}

Result<std::string> upper_case(std::u16string_view text) {
  if (text.size() > static_cast<std::size_t>(INT32_MAX / 4)) return fail("the text is too long");
  const auto upper = written<std::u16string>(text.size() * 3, [&](char16_t* dest, int32_t capacity,
                                                                  UErrorCode& status) {
    return icu::CaseMap::toUpper(kRootLocale, 0, text.data(), static_cast<int32_t>(text.size()), dest,
                                 capacity, nullptr, status);
  });
  if (!upper) return upper.failure();
  // Each UTF-16 code unit takes at most 3 bytes of UTF-8.
  return written<std::string>(upper->size() * 3, [&](char* dest, int32_t capacity, UErrorCode& status) {
    int32_t bytes = 0;
    u_strToUTF8(dest, capacity, &bytes, upper->data(), static_cast<int32_t>(upper->size()), &status);
    return bytes;
  });
}

}  // namespace mimble
