// What the system tells Mimble's session window, sent to it as Windows would send it (Wine
// sends none of it: it has no lock screen and no display power to tell of), and what the
// host state makes of it; and what another program may send it instead.
#include "platform/windows/session_window.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "power_setting_change.h"
#include "testing/recording_shell.h"

namespace mimble::win32 {
namespace {

using test::PowerSettingChange;
using Calls = std::vector<std::string>;

struct Opened {
  mimble::test::RecordingShell shell;
  HostState state{shell};
  int monitor_changes = 0;
  std::ostringstream err;
  std::unique_ptr<SessionWindow> window;

  Opened() {
    auto created = SessionWindow::create(state, [this] { ++monitor_changes; }, err);
    if (!created) {
      ADD_FAILURE() << created.error();
      return;
    }
    window = std::move(*created);
  }
  LRESULT send(UINT message, WPARAM wparam, LPARAM lparam) { return SendMessageW(window->hwnd(), message, wparam, lparam); }
  LRESULT send(const PowerSettingChange& change) {
    return send(WM_POWERBROADCAST, PBT_POWERSETTINGCHANGE, reinterpret_cast<LPARAM>(&change.setting()));
  }
};

TEST(SessionWindow, AHiddenTopLevelWindowRegisteredForTheSessionAndTheDisplay) {
  Opened opened;
  ASSERT_TRUE(opened.window);
  const HWND hwnd = opened.window->hwnd();
  EXPECT_EQ(GetAncestor(hwnd, GA_PARENT), GetDesktopWindow()) << "not message-only: those hear no session";
  EXPECT_FALSE(IsWindowVisible(hwnd));
  EXPECT_EQ(opened.err.str(), "") << "both registrations taken";
  EXPECT_EQ(FindWindowW(kSessionWindowClass, nullptr), hwnd);
}

TEST(SessionWindow, TheSessionsLockAndTheDisplaysPowerMakeThePetUnseenWhileEitherHolds) {
  Opened opened;
  ASSERT_TRUE(opened.window);
  const PowerSettingChange off{GUID_SESSION_DISPLAY_STATUS, sizeof(DWORD), 0};
  const PowerSettingChange on{GUID_SESSION_DISPLAY_STATUS, sizeof(DWORD), 1};
  const PowerSettingChange dimmed{GUID_SESSION_DISPLAY_STATUS, sizeof(DWORD), 2};
  const PowerSettingChange console_off{GUID_CONSOLE_DISPLAY_STATE, sizeof(DWORD), 0};
  struct Step {
    const char* what;
    std::function<void()> send;
    Calls heard;
    bool unseen;
  };
  const auto session = [&](WPARAM change) { return [&opened, change] { opened.send(WM_WTSSESSION_CHANGE, change, 1); }; };
  const auto power = [&](const PowerSettingChange& change) { return [&opened, &change] { opened.send(change); }; };
  const Step steps[] = {
      {"locked", session(WTS_SESSION_LOCK), {"emit pet-unseen true"}, true},
      {"the display goes off meanwhile", power(off), {}, true},
      {"unlocked, the display still off", session(WTS_SESSION_UNLOCK), {}, true},
      {"dimmed: seen again", power(dimmed), {"emit pet-unseen false"}, false},
      {"off", power(off), {"emit pet-unseen true"}, true},
      {"on", power(on), {"emit pet-unseen false"}, false},
      {"the console's display, not this session's", power(console_off), {}, false},
      {"a console connected: not a lock", session(WTS_CONSOLE_CONNECT), {}, false},
      {"a sign-in: not a lock", session(WTS_SESSION_LOGON), {}, false},
      {"locked again", session(WTS_SESSION_LOCK), {"emit pet-unseen true"}, true},
      {"unlocked", session(WTS_SESSION_UNLOCK), {"emit pet-unseen false"}, false},
  };
  for (const Step& step : steps) {
    opened.shell.calls.clear();
    step.send();
    EXPECT_EQ(opened.shell.calls, step.heard) << step.what;
    EXPECT_EQ(opened.state.unseen(), step.unseen) << step.what;
  }
}

TEST(SessionWindow, NoKeyPassesWhileTheSessionIsLocked) {
  Opened opened;
  ASSERT_TRUE(opened.window);
  opened.send(WM_WTSSESSION_CHANGE, WTS_SESSION_LOCK, 1);
  EXPECT_FALSE(opened.state.key_passes('P', true));
  EXPECT_FALSE(opened.state.key_passes('P', false));
  opened.send(WM_WTSSESSION_CHANGE, WTS_SESSION_UNLOCK, 1);
  EXPECT_TRUE(opened.state.key_passes('Q', true));
}

TEST(SessionWindow, TheMonitorsChangingIsPassedOn) {
  Opened opened;
  ASSERT_TRUE(opened.window);
  opened.send(WM_DISPLAYCHANGE, 32, MAKELPARAM(1920, 1080));
  EXPECT_EQ(opened.monitor_changes, 1);
}

// Any program may send the window anything: a pointer that is not this process's to read,
// half of a setting at the end of readable memory, a request to close.
TEST(SessionWindow, WhatAnotherProgramSendsNeitherCrashesNorClosesIt) {
  Opened opened;
  ASSERT_TRUE(opened.window);
  SYSTEM_INFO system{};
  GetSystemInfo(&system);
  const DWORD page = system.dwPageSize;
  auto* pages = static_cast<unsigned char*>(VirtualAlloc(nullptr, 2 * page, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE));
  ASSERT_NE(pages, nullptr);
  DWORD was = 0;
  ASSERT_TRUE(VirtualProtect(pages + page, page, PAGE_NOACCESS, &was));
  // The setting's header on the readable page, its data on the other.
  const PowerSettingChange off{GUID_SESSION_DISPLAY_STATUS, sizeof(DWORD), 0};
  unsigned char* straddling = pages + page - offsetof(POWERBROADCAST_SETTING, Data);
  std::memcpy(straddling, off.bytes, offsetof(POWERBROADCAST_SETTING, Data));

  const LPARAM unreadable[] = {0, 0x10, reinterpret_cast<LPARAM>(pages + page), reinterpret_cast<LPARAM>(straddling)};
  for (const LPARAM at : unreadable) {
    EXPECT_EQ(opened.send(WM_POWERBROADCAST, PBT_POWERSETTINGCHANGE, at), TRUE) << at;
  }
  opened.send(WM_POWERBROADCAST, PBT_APMRESUMEAUTOMATIC, 0);
  EXPECT_EQ(opened.shell.calls, Calls{});
  EXPECT_FALSE(opened.state.unseen());
  VirtualFree(pages, 0, MEM_RELEASE);

  const HWND hwnd = opened.window->hwnd();
  opened.send(WM_CLOSE, 0, 0);
  EXPECT_TRUE(IsWindow(hwnd));
  opened.send(WM_WTSSESSION_CHANGE, WTS_SESSION_LOCK, 1);
  EXPECT_TRUE(opened.state.unseen()) << "still hearing the session";
}

}  // namespace
}  // namespace mimble::win32
