#pragma once
// A page's message made safe to parse, in one linear pass over its text, before any JSON
// parser sees it. A page may hand over anything: a value nested tens of thousands of levels
// deep (the parser, the copy and the dump of it recurse and would overflow the UI thread's
// stack), an object with tens of thousands of members (an ordered object inserts in linear
// time, so parsing it would take seconds), a string holding half a surrogate pair (which the
// page's own JSON encoder writes, and the parser refuses), or more bytes than any message of
// ours needs. The message's own members (kind, id, command) stay readable in every case, so
// a call can still be answered with the reason it was refused.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mimble {

// Arrays and objects inside arrays and objects, counting the message itself as level 1.
inline constexpr std::size_t kMaxPageJsonDepth = 32;
// Members of one object or elements of one array.
inline constexpr std::size_t kMaxPageJsonMembers = 1000;
// No page of ours sends anything near this (a settings record is under a kilobyte), and a
// message of this size is parsed in a few milliseconds.
inline constexpr std::size_t kMaxPageMessageBytes = 64 << 10;

struct PageJson {
  // The text to parse. Half surrogate pairs, escaped or raw, and bytes that are not UTF-8
  // inside strings become U+FFFD, as a browser decodes them. A member of the message whose
  // value breaks a bound has that value replaced by null.
  std::string text;
  // Why a value was left out, when one was: the message must then be refused.
  std::optional<std::string> problem;
  // The members of the message itself (when it is an object), in the sender's order, each with
  // where its value's text lies in `text`: a value can be passed on exactly as it was written,
  // without building and writing it again.
  struct Member {
    std::string name;
    std::size_t begin;
    std::size_t end;
  };
  std::vector<Member> members;
};

PageJson guard_page_json(std::string_view text);

}  // namespace mimble
