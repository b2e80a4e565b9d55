#include "core/input_label.h"

#include <array>
#include <climits>
#include <utility>
#include <vector>

#include <unicode/uchar.h>
#include <unicode/ustring.h>
#include <unicode/utf16.h>

namespace mimble {
namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 20> kFixedLabels{{
    {"Alt", "alt"},
    {"AltGr", "alt"},
    {"ControlLeft", "ctrl"},
    {"ControlRight", "ctrl"},
    {"ShiftLeft", "\u21E7"},
    {"ShiftRight", "\u21E7"},
    {"MetaLeft", "\u2318"},
    {"MetaRight", "\u2318"},
    {"Backspace", "\u232B"},
    {"CapsLock", "\u21EA"},
    {"Delete", "del"},
    {"Escape", "esc"},
    {"Tab", "\u21E5"},
    {"Space", "\u2423"},
    {"Return", "\u23CE"},
    {"KpReturn", "\u23CE"},
    {"LeftArrow", "\u2190"},
    {"UpArrow", "\u2191"},
    {"RightArrow", "\u2192"},
    {"DownArrow", "\u2193"},
}};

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

bool is_control(UChar unit) { return unit <= 0x1F || (unit >= 0x7F && unit <= 0x9F); }

bool has_non_white_space(const UChar* text, int32_t length) {
  for (int32_t i = 0; i < length;) {
    UChar32 c;
    U16_NEXT(text, i, length, c);
    if (!u_isUWhiteSpace(c)) return true;
  }
  return false;
}

}  // namespace

std::optional<std::string_view> fixed_label(std::string_view code) {
  for (const auto& [name, label] : kFixedLabels) {
    if (code == name) return label;
  }
  return std::nullopt;
}

std::optional<std::string> label_from_text(std::string_view typed_text) {
  if (typed_text.size() > static_cast<std::size_t>(INT32_MAX / 4)) return std::nullopt;

  // Ill-formed UTF-8 fails here and the caller falls back to the key's name.
  Utf16Buffer text;
  int32_t length = 0;
  if (!fill(text, length, [&](UChar* dest, int32_t capacity, UErrorCode& status) {
        int32_t written = 0;
        u_strFromUTF8(dest, capacity, &written, typed_text.data(),
                      static_cast<int32_t>(typed_text.size()), &status);
        return written;
      })) {
    return std::nullopt;
  }

  // Control characters are all in the BMP, so code units can be filtered one by one
  // without splitting a surrogate pair.
  UChar* units = text.data();
  int32_t kept = 0;
  for (int32_t i = 0; i < length; ++i) {
    if (!is_control(units[i])) units[kept++] = units[i];
  }
  if (!has_non_white_space(units, kept)) return std::nullopt;

  // Full case mapping in the root locale: "ß" becomes "SS"; no locale-specific dotted I.
  Utf16Buffer upper;
  int32_t upper_length = 0;
  if (!fill(upper, upper_length, [&](UChar* dest, int32_t capacity, UErrorCode& status) {
        return u_strToUpper(dest, capacity, units, kept, "", &status);
      })) {
    return std::nullopt;
  }

  // Each UTF-16 code unit takes at most 3 bytes of UTF-8.
  std::string label(static_cast<std::size_t>(upper_length) * 3, '\0');
  int32_t bytes = 0;
  UErrorCode status = U_ZERO_ERROR;
  u_strToUTF8(label.data(), static_cast<int32_t>(label.size()), &bytes, upper.data(),
              upper_length, &status);
  if (U_FAILURE(status)) return std::nullopt;
  label.resize(static_cast<std::size_t>(bytes));
  return label;
}

std::string label_from_name(std::string_view code) {
  if (code.starts_with("Key")) {
    code.remove_prefix(3);
  } else if (code.starts_with("Num")) {
    code.remove_prefix(3);
  }
  // Key names are ASCII, so four bytes are four characters.
  return std::string(code.substr(0, 4));
}

std::string key_label(std::string_view code, std::optional<std::string_view> typed_text) {
  if (auto label = fixed_label(code)) return std::string(*label);
  if (typed_text) {
    if (auto label = label_from_text(*typed_text)) return std::move(*label);
  }
  return label_from_name(code);
}

}  // namespace mimble
