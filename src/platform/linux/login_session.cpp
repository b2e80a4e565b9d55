#include "platform/linux/login_session.h"

#include <algorithm>
#include <string_view>

namespace mimble::gtk {
namespace {

// Long enough for any session logind makes; the rest is no session's name.
constexpr std::size_t kLongestSessionId = 64;

bool session_name(std::string_view id) {
  return !id.empty() && id.size() <= kLongestSessionId && std::ranges::all_of(id, [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
  });
}

}  // namespace

std::vector<SessionLookup> session_lookups(std::uint32_t pid, const char* session_id) {
  std::vector<SessionLookup> lookups{{SessionLookup::By::Process, pid, {}}};
  if (session_id && session_name(session_id) && std::string_view(session_id) != "auto") {
    lookups.push_back({SessionLookup::By::Id, 0, session_id});
  }
  lookups.push_back({SessionLookup::By::Id, 0, "auto"});
  return lookups;
}

}  // namespace mimble::gtk
