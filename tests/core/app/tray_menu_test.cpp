#include "core/app/tray_menu.h"

#include <gtest/gtest.h>

#include "testing/recording_shell.h"

namespace mimble {
namespace {

using Calls = std::vector<std::string>;
using test::RecordingShell;

TEST(TrayMenu, ItemsInOrder) {
  const std::vector<std::tuple<std::string_view, MenuItemKind, std::string_view>> expected = {
      {"dashboard", MenuItemKind::Normal, "Open dashboard"},
      {"show", MenuItemKind::Normal, "Show pet / bring to front"},
      {"hide", MenuItemKind::Normal, "Hide pet (Ctrl+Alt+H)"},
      {"lock", MenuItemKind::Check, "Lock (click-through)"},
      {"", MenuItemKind::Separator, ""},
      {"quit", MenuItemKind::Normal, "Quit Mimble"},
  };
  ASSERT_EQ(kTrayMenu.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const auto& [id, kind, text] = expected[i];
    EXPECT_EQ(kTrayMenu[i].id, id);
    EXPECT_EQ(kTrayMenu[i].kind, kind);
    EXPECT_EQ(kTrayMenu[i].text, text);
    EXPECT_EQ(kTrayMenu[i].enabled, kind != MenuItemKind::Separator);
    EXPECT_FALSE(kTrayMenu[i].checked);
  }
}

TEST(TrayMenu, MenuEvents) {
  const std::pair<std::string, Calls> cases[] = {
      {"dashboard", {"dashboard_create dashboard 980x700"}},
      {"show", {"pet_show", "pet_set_keep_above true", "emit pet-hidden false"}},
      {"hide", {"pet_hide", "emit pet-hidden true"}},
      {"lock", {"pet_set_click_through true", "set_lock_item_checked true", "emit pet-locked true"}},
      {"quit", {"quit 0"}},
      {"", {}},
      {"Quit", {}},
      {"separator", {}},
  };
  for (const auto& [id, calls] : cases) {
    RecordingShell shell;
    HostState state(shell);
    on_menu_event(state, shell, id);
    EXPECT_EQ(shell.calls, calls) << "item \"" << id << "\"";
  }
}

TEST(TrayMenu, LockTogglesBackAndAFailingDashboardIsIgnored) {
  RecordingShell shell;
  shell.create_error = "cannot create";
  HostState state(shell);
  on_menu_event(state, shell, "lock");
  on_menu_event(state, shell, "lock");
  EXPECT_FALSE(state.locked());
  on_menu_event(state, shell, "dashboard");
  EXPECT_EQ(shell.calls, (Calls{"pet_set_click_through true", "set_lock_item_checked true",
                                "emit pet-locked true", "pet_set_click_through false",
                                "set_lock_item_checked false", "emit pet-locked false",
                                "dashboard_create dashboard 980x700"}));
}

TEST(TrayIcon, OnlyALeftReleaseOpensTheDashboard) {
  using K = TrayEvent::Kind;
  const std::pair<TrayEvent, bool> cases[] = {
      {{K::Click, TrayButton::Left, TrayButtonState::Up}, true},
      {{K::Click, TrayButton::Left, TrayButtonState::Down}, false},
      {{K::Click, TrayButton::Right, TrayButtonState::Up}, false},
      {{K::Click, TrayButton::Right, TrayButtonState::Down}, false},
      {{K::Click, TrayButton::Middle, TrayButtonState::Up}, false},
      {{K::DoubleClick, TrayButton::Left}, false},
      {{K::Enter}, false},
      {{K::Move}, false},
      {{K::Leave}, false},
  };
  for (const auto& [event, opens] : cases) {
    RecordingShell shell;
    shell.dashboard = true;
    shell.focus_error = "ignored";
    HostState state(shell);
    on_tray_event(state, event);
    const Calls expected =
        opens ? Calls{"dashboard_unminimize", "dashboard_show", "dashboard_focus"} : Calls{};
    EXPECT_EQ(shell.calls, expected)
        << static_cast<int>(event.kind) << " " << static_cast<int>(event.button) << " "
        << static_cast<int>(event.state);
  }
}

}  // namespace
}  // namespace mimble
