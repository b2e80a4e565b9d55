#include "core/bridge/page_json.h"

#include <nlohmann/json.hpp>

#include "core/base/utf8.h"

namespace mimble {
namespace {

// In a message over the size limit, the values of the message's own members that are longer
// than this are left out: the kind, the id and the command name stay.
constexpr std::size_t kOversizeValueBytes = 1024;

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD in UTF-8
constexpr std::string_view kEscapedReplacement = "\\ufffd";

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The code unit of the escape `\uXXXX` starting at `at`, or -1.
long escaped_unit(std::string_view text, std::size_t at) {
  if (at + 6 > text.size() || text[at] != '\\' || text[at + 1] != 'u') return -1;
  long unit = 0;
  for (std::size_t i = at + 2; i < at + 6; ++i) {
    const int digit = hex_digit(text[i]);
    if (digit < 0) return -1;
    unit = unit * 16 + digit;
  }
  return unit;
}

bool is_high_surrogate(long unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool is_low_surrogate(long unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

class Guard {
public:
  explicit Guard(std::string_view text) : in_(text), oversize_(text.size() > kMaxPageMessageBytes) {
    out_.reserve(std::min(text.size(), kMaxPageMessageBytes));
  }

  PageJson run() {
    std::size_t i = 0;
    while (i < in_.size()) {
      const char c = in_[i];
      if (c == '"') {
        i = string(i);
        continue;
      }
      if (c == '{' || c == '[') {
        open(c);
      } else if (c == '}' || c == ']') {
        close(c);
      } else if (c == ',' && depth_ >= 1) {
        comma();
      } else if (c == ':' && depth_ == 1) {
        put(c);
        value_start_ = out_.size();
        key_ = key_candidate_;
      } else {
        put(c);
      }
      ++i;
    }
    return {std::move(out_), std::move(problem_), std::move(members_found_)};
  }

private:
  // Writes unless the value being read is left out.
  void put(char c) {
    if (skipping()) return;
    out_.push_back(c);
    if (!oversize_ || depth_ == 0) return;
    if (out_.size() - value_start_ > kOversizeValueBytes) leave_out(oversize_problem());
  }
  void put(std::string_view text) {
    for (char c : text) put(c);
  }

  bool skipping() const { return leaving_out_ || dropping_rest_; }

  static std::string oversize_problem() {
    return "message larger than " + std::to_string(kMaxPageMessageBytes >> 10) + " KB";
  }

  // The message's own member being read breaks a bound: its value becomes null.
  void leave_out(std::string text) {
    if (!problem_) problem_ = std::move(text);
    if (depth_ == 0 || leaving_out_) return;
    leaving_out_ = true;
    out_.resize(value_start_);
  }

  void open(char c) {
    put(c);
    ++depth_;
    if (depth_ == 1) value_start_ = out_.size();
    if (depth_ > kMaxPageJsonDepth) {
      leave_out("nested deeper than " + std::to_string(kMaxPageJsonDepth) + " levels");
    } else if (!skipping()) {
      members_.push_back(1);
    }
  }

  void close(char c) {
    if (depth_ == 0) {
      put(c);
      return;
    }
    if (depth_ == 1) end_member();
    --depth_;
    if (members_.size() > depth_) members_.resize(depth_);
    if (depth_ == 0) dropping_rest_ = false;
    put(c);
  }

  void comma() {
    if (depth_ == 1) {
      end_member();
      if (dropping_rest_) return;
      if (oversize_ && out_.size() > kMaxPageMessageBytes) {
        // Many short members: the first ones are kept.
        if (!problem_) problem_ = oversize_problem();
        dropping_rest_ = true;
        return;
      }
    }
    if (!skipping() && members_.size() == depth_ && ++members_.back() > kMaxPageJsonMembers) {
      const std::string text =
          "an object or array holds more than " + std::to_string(kMaxPageJsonMembers) + " members";
      if (depth_ == 1) {
        // Too many members of the message itself: what came first (its own members) is kept.
        if (!problem_) problem_ = text;
        dropping_rest_ = true;
        return;
      }
      leave_out(text);
      return;
    }
    put(',');
    if (depth_ == 1) value_start_ = out_.size();
  }

  void end_member() {
    if (leaving_out_) {
      leaving_out_ = false;
      out_ += "null";
    }
    if (!key_ || dropping_rest_) return;
    const auto name = nlohmann::json::parse(out_.begin() + key_->first, out_.begin() + key_->second,
                                            nullptr, /*allow_exceptions=*/false);
    key_.reset();
    if (!name.is_string()) return;
    constexpr std::string_view kSpace = " \t\r\n";
    std::size_t begin = value_start_;
    std::size_t end = out_.size();
    while (begin < end && kSpace.find(out_[begin]) != std::string_view::npos) ++begin;
    while (end > begin && kSpace.find(out_[end - 1]) != std::string_view::npos) --end;
    members_found_.push_back({name.get<std::string>(), begin, end});
  }

  // Reads the string starting at the quote at `at`; returns the index after its closing quote.
  std::size_t string(std::size_t at) {
    const std::size_t start = out_.size();
    put('"');
    std::size_t i = at + 1;
    while (i < in_.size()) {
      const char c = in_[i];
      if (c == '"') {
        put(c);
        // A string written at the message's own level may be the name of its next member.
        if (depth_ == 1 && !skipping()) key_candidate_ = std::pair{start, out_.size()};
        return i + 1;
      }
      if (c == '\\') {
        i = escape(i);
        continue;
      }
      if (static_cast<unsigned char>(c) < 0x80) {
        put(c);
        ++i;
        continue;
      }
      const std::size_t length = utf8_length(in_, i);
      if (length == 0) {
        put(kReplacement);
        ++i;
      } else {
        put(in_.substr(i, length));
        i += length;
      }
    }
    return i;
  }

  std::size_t escape(std::size_t at) {
    const long unit = escaped_unit(in_, at);
    if (unit < 0) {
      // Any other escape, well formed or not, is the parser's to judge.
      put(in_.substr(at, std::min<std::size_t>(2, in_.size() - at)));
      return at + 2;
    }
    if (is_high_surrogate(unit) && is_low_surrogate(escaped_unit(in_, at + 6))) {
      put(in_.substr(at, 12));
      return at + 12;
    }
    if (is_high_surrogate(unit) || is_low_surrogate(unit)) {
      put(kEscapedReplacement);
    } else {
      put(in_.substr(at, 6));
    }
    return at + 6;
  }

  std::string_view in_;
  bool oversize_;
  std::string out_;
  std::optional<std::string> problem_;
  std::size_t depth_ = 0;
  // Members counted so far in each open array or object, outermost first; only for the levels
  // being written.
  std::vector<std::size_t> members_;
  // Where the value of the message's current member starts in `out_`.
  std::size_t value_start_ = 0;
  bool leaving_out_ = false;
  bool dropping_rest_ = false;
  // The last string written at the message's own level, and the name of the member whose
  // value is being read (both as spans of `out_`).
  std::optional<std::pair<std::size_t, std::size_t>> key_candidate_;
  std::optional<std::pair<std::size_t, std::size_t>> key_;
  std::vector<PageJson::Member> members_found_;
};

}  // namespace

PageJson guard_page_json(std::string_view text) { return Guard(text).run(); }

}  // namespace mimble
