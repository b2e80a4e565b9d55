#include "core/app/commands.h"

#include <gtest/gtest.h>

#include "testing/recording_shell.h"

namespace mimble {
namespace {

using nlohmann::json;
using test::RecordingShell;

struct ErrorCase {
  std::string name;
  json args;
  std::vector<std::string> mentions;  // the error text names each of these
};

TEST(Commands, BadCallsFailWithANamedErrorAndChangeNothing) {
  const ErrorCase cases[] = {
      {"set_hidden", json::object(), {"set_hidden", "\"hidden\"", "missing"}},
      {"set_hidden", {{"hidden", "true"}}, {"set_hidden", "\"hidden\"", "boolean"}},
      {"set_hidden", {{"hidden", 1}}, {"set_hidden", "\"hidden\"", "boolean"}},
      {"set_hidden", {{"hidden", nullptr}}, {"set_hidden", "\"hidden\"", "boolean"}},
      {"set_hidden", {{"locked", true}}, {"set_hidden", "\"hidden\""}},
      {"set_hidden", nullptr, {"set_hidden", "\"hidden\"", "missing"}},
      {"set_locked", json::object(), {"set_locked", "\"locked\"", "missing"}},
      {"set_locked", {{"locked", json::array({true})}}, {"set_locked", "\"locked\"", "boolean"}},
      {"set_locked", {{"hidden", true}}, {"set_locked", "\"locked\""}},
      {"set_locked", json::array({true}), {"set_locked", "object"}},
      {"set_full_screen_hiding", {{"hiding", "yes"}}, {"set_full_screen_hiding", "\"hiding\"", "boolean"}},
      {"set_full_screen_hiding", json::object(), {"set_full_screen_hiding", "\"hiding\"", "missing"}},
      {"set_hidden", true, {"set_hidden", "object"}},
      {"is_hidden", "x", {"is_hidden", "object"}},
      {"open_dashboard", 3, {"open_dashboard", "object"}},
      {"frobnicate", json::object(), {"unknown command", "\"frobnicate\""}},
      {"Set_Hidden", {{"hidden", true}}, {"unknown command", "\"Set_Hidden\""}},
      {"", json::object(), {"unknown command", "\"\""}},
      {"window_set_size", json::object(), {"unknown command", "window_set_size"}},
      {"quote\"name", json::object(), {"unknown command", R"("quote\"name")"}},
  };
  for (const auto& c : cases) {
    RecordingShell shell;
    HostState state(shell);
    const CommandResult result = dispatch_command(state, c.name, c.args);
    EXPECT_FALSE(result.ok()) << c.name << " " << c.args;
    for (const auto& word : c.mentions) {
      EXPECT_NE(result.error().find(word), std::string::npos)
          << "\"" << result.error() << "\" does not name " << word;
    }
    EXPECT_TRUE(shell.calls.empty()) << c.name << " " << c.args;
    EXPECT_FALSE(state.hidden());
    EXPECT_FALSE(state.locked());
  }
}

TEST(Commands, AnUnknownNameThatIsNotUtf8StillGivesAPrintableError) {
  RecordingShell shell;
  HostState state(shell);
  const CommandResult result = dispatch_command(state, "bad\xff", json::object());
  EXPECT_FALSE(result.ok());
  EXPECT_NO_THROW((void)json(result.error()).dump());
}

TEST(Commands, GoodCalls) {
  RecordingShell shell;
  HostState state(shell);

  auto result = dispatch_command(state, "is_hidden", json::object());
  EXPECT_TRUE(result.ok());
  EXPECT_EQ(result.value(), false);

  result = dispatch_command(state, "set_hidden", {{"hidden", true}});
  EXPECT_TRUE(result.ok());
  EXPECT_TRUE(result.value().is_null());
  EXPECT_TRUE(state.hidden());

  result = dispatch_command(state, "is_hidden", nullptr);  // no arguments at all
  EXPECT_TRUE(result.ok());
  EXPECT_EQ(result.value(), true);

  result = dispatch_command(state, "set_locked", {{"locked", true}, {"extra", 1}});
  EXPECT_TRUE(result.ok());
  EXPECT_TRUE(result.value().is_null());
  EXPECT_TRUE(state.locked());

  result = dispatch_command(state, "open_dashboard", json::object());
  EXPECT_TRUE(result.ok());
  EXPECT_TRUE(result.value().is_null());

  result = dispatch_command(state, "set_full_screen_hiding", {{"hiding", true}});
  EXPECT_TRUE(result.ok());
  EXPECT_TRUE(result.value().is_null());

  EXPECT_EQ(shell.calls,
            (std::vector<std::string>{"pet_hide", "emit pet-hidden true",
                                      "pet_set_click_through true", "set_lock_item_checked true",
                                      "emit pet-locked true",
                                      "dashboard_create dashboard 980x700", "pet_set_aside false"}));
}

TEST(Commands, OpenDashboardFailsWithTheShellsText) {
  RecordingShell shell;
  shell.dashboard = true;
  shell.show_error = "the dashboard cannot be shown";
  HostState state(shell);
  const auto result = dispatch_command(state, "open_dashboard", json::object());
  EXPECT_FALSE(result.ok());
  EXPECT_EQ(result.error(), "the dashboard cannot be shown");
}

}  // namespace
}  // namespace mimble

namespace mimble {
namespace {

// The platform's entry as a flag, and what it says when it cannot be read or written.
struct FlagAutostart final : Autostart {
  bool on = false;
  std::string read_error, write_error;
  Result<bool> enabled() override {
    if (!read_error.empty()) return fail(read_error);
    return on;
  }
  Result<> set_enabled(bool value) override {
    if (!write_error.empty()) return fail(write_error);
    on = value;
    return {};
  }
};

TEST(Commands, StartingAtSignInIsReadAndSetThroughThePlatformsEntry) {
  test::RecordingShell shell;
  HostState state(shell);
  FlagAutostart entry;
  state.use_autostart(&entry);
  EXPECT_EQ(dispatch_command(state, "is_autostart_enabled", nullptr).value(), false);
  EXPECT_TRUE(dispatch_command(state, "set_autostart_enabled", {{"enabled", true}}).value().is_null());
  EXPECT_TRUE(entry.on);
  entry.on = false;  // removed by other means: the next read says so
  EXPECT_EQ(dispatch_command(state, "is_autostart_enabled", nlohmann::json::object()).value(), false);
  EXPECT_TRUE(shell.calls.empty());
}

TEST(Commands, StartingAtSignInFailsWithTheCommandsNameAndChangesNothing) {
  struct Case {
    const char* name;
    nlohmann::json args;
    std::string read_error, write_error;
    bool platform_has_one;
    std::vector<std::string> mentions;
  };
  const Case cases[] = {
      {"set_autostart_enabled", nlohmann::json::object(), "", "", true, {"set_autostart_enabled", "\"enabled\"", "missing"}},
      {"set_autostart_enabled", {{"enabled", "yes"}}, "", "", true, {"set_autostart_enabled", "\"enabled\"", "boolean"}},
      {"set_autostart_enabled", {{"enabled", 1}}, "", "", true, {"set_autostart_enabled", "boolean"}},
      {"set_autostart_enabled", "on", "", "", true, {"set_autostart_enabled", "object"}},
      {"is_autostart_enabled", 7, "", "", true, {"is_autostart_enabled", "object"}},
      {"is_autostart_enabled", nullptr, "the registry is locked", "", true, {"is_autostart_enabled", "the registry is locked"}},
      {"set_autostart_enabled", {{"enabled", true}}, "", "read-only folder", true, {"set_autostart_enabled", "read-only folder"}},
      {"is_autostart_enabled", nullptr, "", "", false, {"is_autostart_enabled", "not available"}},
      {"set_autostart_enabled", {{"enabled", true}}, "", "", false, {"set_autostart_enabled", "not available"}},
  };
  for (const auto& c : cases) {
    test::RecordingShell shell;
    HostState state(shell);
    FlagAutostart entry;
    entry.read_error = c.read_error;
    entry.write_error = c.write_error;
    if (c.platform_has_one) state.use_autostart(&entry);
    const CommandResult result = dispatch_command(state, c.name, c.args);
    ASSERT_FALSE(result.ok()) << c.name << " " << c.args;
    for (const auto& word : c.mentions) {
      EXPECT_NE(result.error().find(word), std::string::npos) << "\"" << result.error() << "\" does not name " << word;
    }
    EXPECT_FALSE(entry.on) << c.name << " " << c.args;
    EXPECT_TRUE(shell.calls.empty());
  }
}

}  // namespace
}  // namespace mimble
