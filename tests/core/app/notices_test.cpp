// What the host tells the user is wrong: raised once, replaced by kind, shown on the tray and
// to every page.
#include "core/app/notices.h"

#include <gtest/gtest.h>

#include "core/app/commands.h"
#include "core/app/host_state.h"
#include "testing/recording_shell.h"

namespace mimble {
namespace {

using Calls = std::vector<std::string>;
using nlohmann::json;

TEST(Notices, ANoticeIsRaisedOnceAndReplacedByOneOfItsKind) {
  test::RecordingShell shell;
  HostState state(shell);
  const Notice devices{"input-devices", "Keys are not seen:", "join the input group."};
  state.add_notice(devices);
  state.add_notice(devices);  // the same again: nothing to tell
  state.add_notice({"settings", "Settings cannot be saved;", "make the folder writable."});
  state.add_notice({"input-devices", "Keys are still not seen:", "log out and back in."});
  EXPECT_EQ(shell.calls,
            (Calls{"show_trouble Keys are not seen: join the input group.",
                   R"(emit notices-changed [{"fix":"join the input group.","id":"input-devices","text":"Keys are not seen:"}])",
                   "show_trouble Keys are not seen: join the input group.\nSettings cannot be saved; make the folder writable.",
                   R"(emit notices-changed [{"fix":"join the input group.","id":"input-devices","text":"Keys are not seen:"},{"fix":"make the folder writable.","id":"settings","text":"Settings cannot be saved;"}])",
                   "show_trouble Keys are still not seen: log out and back in.\nSettings cannot be saved; make the folder writable.",
                   R"(emit notices-changed [{"fix":"log out and back in.","id":"input-devices","text":"Keys are still not seen:"},{"fix":"make the folder writable.","id":"settings","text":"Settings cannot be saved;"}])"}));
}

TEST(Notices, ThePagesAskForThemAndAFoldersBytesNeverBreakTheList) {
  test::RecordingShell shell;
  HostState state(shell);
  EXPECT_EQ(dispatch_command(state, "list_notices", nullptr).value(), json::array());
  state.add_notice({"settings", "Settings cannot be saved in /home/\xff\xfe;", "fix it."});
  const auto listed = dispatch_command(state, "list_notices", json::object());
  ASSERT_TRUE(listed.ok());
  EXPECT_EQ(listed.value().size(), 1u);
  EXPECT_EQ(listed.value()[0]["id"], "settings");
  EXPECT_TRUE(json::accept(notices_json(state.notices()))) << "repaired, not refused";
  EXPECT_NE(notices_json(state.notices()).find("\xef\xbf\xbd"), std::string::npos);
  EXPECT_EQ(dispatch_command(state, "list_notices", json::array()).error(),
            "list_notices: arguments must be a JSON object, got array");
}

}  // namespace
}  // namespace mimble
