// core/upper_case.h with ICU.
#include <unicode/ustring.h>

#include <array>
#include <climits>
#include <vector>

#include "core/input/upper_case.h"

namespace mimble {
namespace {

// UTF-16 text in a stack buffer, on the heap only when a key produces a long text: a key
// press is on the hot path and usually types a single character.
class Utf16Buffer {
public:
  UChar* data() { return heap_.empty() ? stack_.data() : heap_.data(); }
  int32_t capacity() const {
    return heap_.empty() ? static_cast<int32_t>(stack_.size())
                         : static_cast<int32_t>(heap_.size());
  }
  void grow(int32_t size) { heap_.resize(static_cast<std::size_t>(size)); }

private:
  std::array<UChar, 32> stack_;
  std::vector<UChar> heap_;
};

// Runs an ICU call that reports the size it needs, retrying once into a larger buffer.
template <class Call>
bool fill(Utf16Buffer& out, int32_t& length, Call call) {
  UErrorCode status = U_ZERO_ERROR;
  length = call(out.data(), out.capacity(), status);
  if (status == U_BUFFER_OVERFLOW_ERROR) {
    out.grow(length);
    status = U_ZERO_ERROR;
    length = call(out.data(), out.capacity(), status);
  }
  return U_SUCCESS(status);
}

}  // namespace

Result<std::string> upper_case(std::string_view text) {
  if (text.size() > static_cast<std::size_t>(INT32_MAX / 4)) return fail("the text is too long");

  Utf16Buffer wide;
  int32_t length = 0;
  if (!fill(wide, length, [&](UChar* dest, int32_t capacity, UErrorCode& status) {
        int32_t written = 0;
        u_strFromUTF8(dest, capacity, &written, text.data(), static_cast<int32_t>(text.size()),
                      &status);
        return written;
      })) {
    return fail("the text is not UTF-8");
  }

  // The root locale: no mapping of one language only, such as the Turkish dotted I.
  Utf16Buffer upper;
  int32_t upper_length = 0;
  if (!fill(upper, upper_length, [&](UChar* dest, int32_t capacity, UErrorCode& status) {
        return u_strToUpper(dest, capacity, wide.data(), length, "", &status);
      })) {
    return fail("the text cannot be upper-cased");
  }

  // Each UTF-16 code unit takes at most 3 bytes of UTF-8.
  std::string out(static_cast<std::size_t>(upper_length) * 3, '\0');
  int32_t bytes = 0;
  UErrorCode status = U_ZERO_ERROR;
  u_strToUTF8(out.data(), static_cast<int32_t>(out.size()), &bytes, upper.data(), upper_length,
              &status);
  if (U_FAILURE(status)) return fail("the upper-cased text cannot be written as UTF-8");
  out.resize(static_cast<std::size_t>(bytes));
  return out;
}

}  // namespace mimble
