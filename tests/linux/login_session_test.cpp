// Which of logind's sessions is this program's: the ways of asking, in order, for what the
// environment says.
#include "platform/linux/login_session.h"

#include <gtest/gtest.h>

namespace mimble::gtk {
namespace {

TEST(LoginSession, TheProcessFirstThenTheNamedSessionThenLogindsChoice) {
  using By = SessionLookup::By;
  struct Case {
    const char* session_id;
    std::vector<SessionLookup> lookups;
  };
  const SessionLookup by_process{By::Process, 4242, {}};
  const SessionLookup automatic{By::Id, 0, "auto"};
  const Case cases[] = {
      {nullptr, {by_process, automatic}},
      {"", {by_process, automatic}},
      {"3", {by_process, {By::Id, 0, "3"}, automatic}},
      {"c2_x", {by_process, {By::Id, 0, "c2_x"}, automatic}},
      {"auto", {by_process, automatic}},
      // No session's name: never put on the bus.
      {"3 4", {by_process, automatic}},
      {"../1", {by_process, automatic}},
      {"\xff", {by_process, automatic}},
      {"1234567890123456789012345678901234567890123456789012345678901234567890", {by_process, automatic}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(session_lookups(4242, c.session_id), c.lookups) << (c.session_id ? c.session_id : "(unset)");
  }
}

}  // namespace
}  // namespace mimble::gtk
