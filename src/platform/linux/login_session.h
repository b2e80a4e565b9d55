#pragma once
// Which of logind's sessions is this program's, asked of its manager in order until one
// answers: the session of this process; failing that (a program a desktop starts as a unit
// of the user's service manager is in no session), the session the environment names
// (XDG_SESSION_ID); and last logind's own choice for the caller, "auto": its session, or else
// its user's graphical one. Pure.
#include <cstdint>
#include <string>
#include <vector>

namespace mimble::gtk {

inline constexpr const char* kLoginName = "org.freedesktop.login1";
inline constexpr const char* kLoginPath = "/org/freedesktop/login1";
inline constexpr const char* kLoginManager = "org.freedesktop.login1.Manager";
inline constexpr const char* kLoginSession = "org.freedesktop.login1.Session";

struct SessionLookup {
  enum class By { Process, Id } by;
  std::uint32_t pid = 0;  // By::Process: GetSessionByPID(pid)
  std::string id;         // By::Id: GetSession(id)
  bool operator==(const SessionLookup&) const = default;
};

// `session_id` may be missing; one that is empty, or no session's name at all (logind's are
// letters, digits and underscores), is passed over.
std::vector<SessionLookup> session_lookups(std::uint32_t pid, const char* session_id);

}  // namespace mimble::gtk
