// The notification icon under Wine: the menu model as a Win32 menu, what each notification
// of the icon means, and the icon's messages and menu choices reaching the host's operations.
#include <windows.h>
#include <shellapi.h>

#include <gtest/gtest.h>

#include "core/app/host_state.h"
#include "core/app/tray_menu.h"
#include "platform/windows/app_icon.h"
#include "platform/windows/tray_icon.h"
#include "platform/windows/text.h"
#include "platform/windows/tray_menu.h"
#include "testing/recording_shell.h"

namespace mimble::win32 {
namespace {

using Calls = std::vector<std::string>;

void pump() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

std::wstring item_text(HMENU menu, UINT position) {
  wchar_t text[128] = {};
  GetMenuStringW(menu, position, text, ARRAYSIZE(text), MF_BYPOSITION);
  return text;
}

TEST(TrayMenuWin, EveryItemInOrder) {
  const MenuHandle menu = build_tray_menu();
  ASSERT_TRUE(menu);
  ASSERT_EQ(GetMenuItemCount(menu.get()), static_cast<int>(kTrayMenu.size()));
  for (UINT i = 0; i < kTrayMenu.size(); ++i) {
    const MenuItem& item = kTrayMenu[i];
    SCOPED_TRACE(i);
    const UINT state = GetMenuState(menu.get(), i, MF_BYPOSITION);
    EXPECT_EQ((state & MF_SEPARATOR) != 0, item.kind == MenuItemKind::Separator);
    EXPECT_FALSE(state & MF_CHECKED);  // the lock's mark starts off
    if (item.kind == MenuItemKind::Separator) continue;
    EXPECT_FALSE(state & (MF_GRAYED | MF_DISABLED));
    EXPECT_EQ(item_text(menu.get(), i), widen(item.text));
    EXPECT_EQ(GetMenuItemID(menu.get(), static_cast<int>(i)), *tray_command(item.id));
  }
}

TEST(TrayMenuWin, CommandsAndIds) {
  for (const MenuItem& item : kTrayMenu) {
    if (item.kind == MenuItemKind::Separator) continue;
    const auto command = tray_command(item.id);
    ASSERT_TRUE(command) << item.id;
    EXPECT_EQ(tray_item_id(*command), item.id);
  }
  for (UINT command : {0u, 5u /* the separator */, 7u, 0xFFFFu}) EXPECT_FALSE(tray_item_id(command)) << command;
  for (std::string_view id : {"", "exit", "Lock"}) EXPECT_FALSE(tray_command(id)) << id;
}

TEST(TrayMenuWin, LockMarkFollowsTheFlag) {
  const MenuHandle menu = build_tray_menu();
  ASSERT_TRUE(menu);
  const UINT lock = *tray_command(kMenuLock);
  for (bool checked : {true, true, false, true, false}) {
    EXPECT_TRUE(set_tray_item_checked(menu.get(), kMenuLock, checked));
    EXPECT_EQ((GetMenuState(menu.get(), lock, MF_BYCOMMAND) & MF_CHECKED) != 0, checked);
  }
  EXPECT_FALSE(set_tray_item_checked(menu.get(), "nothing", true));
}

TEST(TrayNotifications, WhatEachMeans) {
  using Kind = TrayEvent::Kind;
  struct Case {
    UINT notification;
    std::optional<Kind> kind;
    TrayButton button;
    TrayButtonState state;
    bool menu;
  };
  const Case cases[] = {
      {WM_LBUTTONDOWN, Kind::Click, TrayButton::Left, TrayButtonState::Down, false},
      {WM_LBUTTONUP, Kind::Click, TrayButton::Left, TrayButtonState::Up, false},
      {WM_RBUTTONUP, Kind::Click, TrayButton::Right, TrayButtonState::Up, false},
      {WM_MBUTTONUP, Kind::Click, TrayButton::Middle, TrayButtonState::Up, false},
      {WM_LBUTTONDBLCLK, Kind::DoubleClick, TrayButton::Left, TrayButtonState::Up, false},
      {WM_MOUSEMOVE, Kind::Move, TrayButton::Left, TrayButtonState::Up, false},
      {NIN_POPUPOPEN, Kind::Enter, TrayButton::Left, TrayButtonState::Up, false},
      {NIN_POPUPCLOSE, Kind::Leave, TrayButton::Left, TrayButtonState::Up, false},
      {NIN_KEYSELECT, Kind::Click, TrayButton::Left, TrayButtonState::Up, false},
      {WM_CONTEXTMENU, std::nullopt, TrayButton::Left, TrayButtonState::Up, true},
      {NIN_SELECT, std::nullopt, TrayButton::Left, TrayButtonState::Up, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.notification);
    const TrayNotification what = classify_tray_notification(c.notification);
    EXPECT_EQ(what.open_menu, c.menu);
    ASSERT_EQ(what.event.has_value(), c.kind.has_value());
    if (!c.kind) continue;
    EXPECT_EQ(what.event->kind, *c.kind);
    if (*c.kind == Kind::Click || *c.kind == Kind::DoubleClick) {
      EXPECT_EQ(what.event->button, c.button);
    }
    if (*c.kind == Kind::Click) {
      EXPECT_EQ(what.event->state, c.state);
    }
  }
}

// The icon's messages and the menu's choices, as the system would deliver them.
class TrayIconTest : public testing::Test {
protected:
  void SetUp() override {
    TrayHandlers handlers;
    handlers.on_menu = [this](std::string_view id) { on_menu_event(state, shell, id); };
    handlers.on_tray = [this](const TrayEvent& event) { on_tray_event(state, event); };
    auto created = TrayIcon::create(app_icon_small(), L"Mimble", std::move(handlers));
    if (!created) FAIL() << created.error();
    icon = std::move(*created);
  }
  void notify(UINT notification) {
    SendMessageW(icon->hwnd(), WM_APP + 2, 0, MAKELPARAM(notification, 1));
    pump();
  }

  test::RecordingShell shell;
  HostState state{shell};
  std::unique_ptr<TrayIcon> icon;
};

TEST_F(TrayIconTest, LeftReleaseOpensTheDashboardNothingElseDoes) {
  for (UINT notification : {WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_RBUTTONUP, WM_MBUTTONUP, WM_LBUTTONDBLCLK,
                            WM_MOUSEMOVE, NIN_SELECT}) {
    notify(notification);
  }
  EXPECT_EQ(shell.calls, Calls{});
  notify(WM_LBUTTONUP);
  EXPECT_EQ(shell.calls, Calls{"dashboard_create dashboard 980x700"});
}

TEST_F(TrayIconTest, MenuChoicesRunTheHostsOperations) {
  const std::pair<std::string_view, Calls> cases[] = {
      {kMenuDashboard, {"dashboard_create dashboard 980x700"}},
      {kMenuShow, {"pet_show", "pet_set_keep_above true", "emit pet-hidden false"}},
      {kMenuHide, {"pet_hide", "emit pet-hidden true"}},
      {kMenuLock, {"pet_set_click_through true", "set_lock_item_checked true", "emit pet-locked true"}},
      {kMenuLock, {"pet_set_click_through false", "set_lock_item_checked false", "emit pet-locked false"}},
      {kMenuQuit, {"quit 0"}},
  };
  for (const auto& [id, expected] : cases) {
    shell.calls.clear();
    icon->choose(*tray_command(id));
    EXPECT_EQ(shell.calls, expected) << id;
  }
  shell.calls.clear();
  icon->choose(0);  // the menu was dismissed
  EXPECT_EQ(shell.calls, Calls{});
}

TEST_F(TrayIconTest, IconComesBackWhenTheTaskbarIsCreatedAgain) {
  NOTIFYICONDATAW data{};
  data.cbSize = sizeof data;
  data.hWnd = icon->hwnd();
  data.uID = 1;
  data.uFlags = NIF_TIP;
  wcscpy(data.szTip, L"Mimble");
  ASSERT_TRUE(Shell_NotifyIconW(NIM_DELETE, &data));  // as when Explorer restarts
  EXPECT_FALSE(Shell_NotifyIconW(NIM_MODIFY, &data));
  SendMessageW(icon->hwnd(), RegisterWindowMessageW(L"TaskbarCreated"), 0, 0);
  EXPECT_TRUE(Shell_NotifyIconW(NIM_MODIFY, &data));
}

}  // namespace
}  // namespace mimble::win32
