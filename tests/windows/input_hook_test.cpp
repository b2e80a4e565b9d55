// The Windows input hook on the real hook path: input injected with SendInput reaches the
// low-level hooks, and comes out of the listener as the right `pet-input` events (and out of
// the hook with the right typed text).
#include <windows.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "core/app/host_state.h"
#include "core/input/key_names.h"
#include "core/app/input_listener.h"
#include "input/event_log.h"
#include "input/inject.h"
#include "platform/windows/input/session_watch.h"
#include "platform/windows/input/win_input_hook.h"

namespace mimble {
namespace {

using test::inject;
using test::key;
using test::mouse;
using Lines = std::vector<std::string>;

// Two listener threads, each with its own hooks, for the whole run: the host's listener
// (started as the host starts it) and a recorder of what the hook itself hands on.
struct Hooks {
  test::EventLog pet_log;
  test::LoggingShell shell{pet_log};
  HostState state{shell};
  test::EventLog hook_log;
  test::LoggingSink sink{hook_log};

  Hooks() {
    if (auto started = start_listener(state, shell, std::make_unique<win32::WinInputHook>()); !started) {
      pet_log.add("listener not started: " + started.error());
    }
    std::thread([this] {
      win32::WinInputHook hook;
      const HookFailure failure = hook.run(sink);
      hook_log.add(listener_failure_line(failure));
    }).detach();
  }
};

Hooks& hooks() {
  static Hooks* instance = new Hooks;  // lives until the process ends, as the threads do
  return *instance;
}

bool is_pet_input(const std::string& line) {
  return line.starts_with("pet-input ") && line.find(R"("type":"move")") == std::string::npos;
}
bool is_key(const std::string& line) { return line.starts_with("key "); }

std::string pet(const std::string& payload) { return "pet-input " + payload; }
std::string key_down(const std::string& code, const std::string& label) {
  return pet(R"({"type":"keyDown","code":")" + code + R"(","label":")" + label + R"("})");
}
std::string key_up(const std::string& code) {
  return pet(R"({"type":"keyUp","code":")" + code + R"("})");
}

class InputHookTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    Hooks& h = hooks();
    // The hooks are in once both threads report an injected movement.
    for (int tries = 0; tries < 100; ++tries) {
      inject({mouse(MOUSEEVENTF_MOVE, 0, 1, 0)});
      const auto moved = [](const std::string& line) {
        return line == "move" || line.find(R"("type":"move")") != std::string::npos;
      };
      if (!h.hook_log.wait_for(1, moved, std::chrono::milliseconds(100)).empty() &&
          !h.pet_log.wait_for(1, moved, std::chrono::milliseconds(100)).empty()) {
        return;
      }
    }
    FAIL() << "the hooks never saw an injected movement";
  }

  void SetUp() override {
    h.pet_log.clear();
    h.hook_log.clear();
  }

  // Injects, then waits for `count` pet-input events other than moves.
  Lines pet_inputs(std::vector<INPUT> inputs, std::size_t count) {
    const auto sent = inputs.size();
    EXPECT_EQ(inject(std::move(inputs)), sent);
    return h.pet_log.wait_for(count, is_pet_input);
  }

  Hooks& h = hooks();
};

TEST_F(InputHookTest, KeysComeOutWithTheirNamesAndTheTextTheyType) {
  struct Case {
    const char* name;
    std::vector<INPUT> inputs;
    Lines pet_inputs;
    Lines hook_calls;  // the hook's own key calls: code, and the text of each press
  };
  const std::vector<Case> cases = {
      {"a letter",
       {key('A', true), key('A', false)},
       {key_down("KeyA", "A"), key_up("KeyA")},
       {"key 65 down a", "key 65 up"}},
      {"a letter with Shift (the generic code, as injected)",
       {key(VK_SHIFT, true), key('A', true), key('A', false), key(VK_SHIFT, false)},
       {key_down("ShiftLeft", "\u21E7"), key_down("KeyA", "A"), key_up("KeyA"),
        key_up("ShiftLeft")},
       {"key 160 down -", "key 65 down A", "key 65 up", "key 160 up"}},
      {"a digit with the right Shift types its symbol",
       {key(VK_SHIFT, true, 0x36), key('1', true), key('1', false), key(VK_SHIFT, false, 0x36)},
       {key_down("ShiftRight", "\u21E7"), key_down("Num1", "!"), key_up("Num1"),
        key_up("ShiftRight")},
       {"key 161 down -", "key 49 down !", "key 49 up", "key 161 up"}},
      {"Ctrl+C types a control character, labelled by the key's name",
       {key(VK_LCONTROL, true), key('C', true), key('C', false), key(VK_LCONTROL, false)},
       {key_down("ControlLeft", "ctrl"), key_down("KeyC", "C"), key_up("KeyC"),
        key_up("ControlLeft")},
       {"key 162 down -", "key 67 down \x03", "key 67 up", "key 162 up"}},
      {"automatic repeats are presses; one release",
       {key('B', true), key('B', true), key('B', true), key('B', false)},
       {key_down("KeyB", "B"), key_down("KeyB", "B"), key_down("KeyB", "B"), key_up("KeyB")},
       {"key 66 down b", "key 66 down b", "key 66 down b", "key 66 up"}},
      {"the Ctrl that AltGr makes up is not reported",
       {key(VK_LCONTROL, true, 0x21D), key(VK_RMENU, true, 0, KEYEVENTF_EXTENDEDKEY),
        key(VK_RMENU, false, 0, KEYEVENTF_EXTENDEDKEY), key(VK_LCONTROL, false, 0x21D)},
       {key_down("AltGr", "alt"), key_up("AltGr")},
       {"key 165 down -", "key 165 up"}},
      {"a character typed without a key",
       {test::unicode(L'\u00E9', true), test::unicode(L'\u00E9', false)},
       {key_down("Unknown(231)", "\u00C9"), key_up("Unknown(231)")},
       {"key 231 down \u00E9", "key 231 up"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    h.pet_log.clear();
    h.hook_log.clear();
    EXPECT_EQ(pet_inputs(c.inputs, c.pet_inputs.size()), c.pet_inputs);
    EXPECT_EQ(h.hook_log.wait_for(c.hook_calls.size(), is_key), c.hook_calls);
  }
}

TEST_F(InputHookTest, CtrlAltHTogglesHiddenAndAltGrAloneDoesNot) {
  const bool before = h.state.hidden();
  const Lines pressed =
      pet_inputs({key(VK_LCONTROL, true), key(VK_LMENU, true), key('H', true), key('H', false),
                  key(VK_LMENU, false), key(VK_LCONTROL, false)},
                 6);
  EXPECT_EQ(pressed[2], key_down("KeyH", "H"));
  EXPECT_EQ(h.state.hidden(), !before);
  const Lines events = h.pet_log.wait_for(1, [](const std::string& line) {
    return line.starts_with("pet-hidden ");
  });
  EXPECT_EQ(events, Lines{std::string("pet-hidden ") + (before ? "false" : "true")});

  // AltGr with H: the made-up Ctrl does not count, so nothing toggles.
  pet_inputs({key(VK_LCONTROL, true, 0x21D), key(VK_RMENU, true, 0, KEYEVENTF_EXTENDEDKEY),
              key('H', true), key('H', false), key(VK_RMENU, false, 0, KEYEVENTF_EXTENDEDKEY),
              key(VK_LCONTROL, false, 0x21D)},
             4);
  EXPECT_EQ(h.state.hidden(), !before);
}

TEST_F(InputHookTest, WheelTurnsComeOutInWholeNotches) {
  EXPECT_EQ(pet_inputs({mouse(MOUSEEVENTF_WHEEL, 120), mouse(MOUSEEVENTF_WHEEL, DWORD(-240)),
                        mouse(MOUSEEVENTF_WHEEL, 60), mouse(MOUSEEVENTF_HWHEEL, 120)},
                       4),
            (Lines{pet(R"({"type":"wheel","dy":1})"), pet(R"({"type":"wheel","dy":-2})"),
                   pet(R"({"type":"wheel","dy":0})"), pet(R"({"type":"wheel","dy":0})")}));
}

TEST_F(InputHookTest, SideButtonsAreOtherAndTheMiddleOneIsMiddle) {
  EXPECT_EQ(pet_inputs({mouse(MOUSEEVENTF_XDOWN, XBUTTON1), mouse(MOUSEEVENTF_XUP, XBUTTON1),
                        mouse(MOUSEEVENTF_XDOWN, XBUTTON2), mouse(MOUSEEVENTF_XUP, XBUTTON2),
                        mouse(MOUSEEVENTF_MIDDLEDOWN), mouse(MOUSEEVENTF_MIDDLEUP)},
                       6),
            (Lines{pet(R"({"type":"mouseDown","button":"other"})"),
                   pet(R"({"type":"mouseUp","button":"other"})"),
                   pet(R"({"type":"mouseDown","button":"other"})"),
                   pet(R"({"type":"mouseUp","button":"other"})"),
                   pet(R"({"type":"mouseDown","button":"middle"})"),
                   pet(R"({"type":"mouseUp","button":"middle"})")}));
}

TEST_F(InputHookTest, MovesCarryThePointerPosition) {
  Sleep(20);  // past the move throttle's interval since the last move
  inject({mouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, 0, 0, 0)});
  POINT at{};
  const Lines moves = h.pet_log.wait_for(1, [](const std::string& line) {
    return line.find(R"("type":"move")") != std::string::npos;
  });
  ASSERT_TRUE(GetCursorPos(&at));
  EXPECT_EQ(moves, Lines{pet(R"({"type":"move","x":)" + std::to_string(at.x) + R"(,"y":)" +
                             std::to_string(at.y) + "}")});
  EXPECT_EQ(at.x, 0);
}

// A dead key and a letter: the dead key shows its accent and the letter comes out with it, on
// a layout whose dead keys the system reports as such.
TEST_F(InputHookTest, ADeadKeyShowsItsAccentAndTheLetterAfterItCarriesIt) {
  struct Accented {
    wchar_t accent;
    const char* shown;  // the dead key's label
    const char* label;  // of E after the dead key
  };
  const Accented accented[] = {{L'\u00B4', "\u00B4", "\u00C9"}, {L'\'', "'", "\u00C9"},
                               {L'`', "`", "\u00C8"},            {L'^', "^", "\u00CA"},
                               {L'\u00A8', "\u00A8", "\u00CB"}, {L'"', "\\\"", "\u00CB"}};
  const HKL layout = GetKeyboardLayout(0);
  const BYTE no_keys[256] = {};
  UINT dead_vk = 0;
  const Accented* found = nullptr;
  for (UINT vk = VK_OEM_1; vk <= VK_OEM_102 && !found; ++vk) {
    wchar_t typed[4] = {};
    if (ToUnicodeEx(vk, 0, no_keys, typed, 4, 0x4, layout) >= 0) continue;
    for (const Accented& a : accented) {
      if (a.accent == typed[0]) {
        dead_vk = vk;
        found = &a;
      }
    }
  }
  if (!found) {
    GTEST_SKIP() << "no key of this keyboard layout is a dead key to ToUnicodeEx (Wine's "
                    "ToUnicodeEx types the accent of a dead key as an ordinary character)";
  }
  const std::string dead_code = key_code(dead_vk);
  EXPECT_EQ(pet_inputs({key(WORD(dead_vk), true), key(WORD(dead_vk), false), key('E', true),
                        key('E', false)},
                       4),
            (Lines{key_down(dead_code, found->shown), key_up(dead_code), key_down("KeyE", found->label),
                   key_up("KeyE")}));
}

std::vector<HWND> listener_windows() {
  std::vector<HWND> windows;
  for (HWND window = nullptr;
       (window = FindWindowExW(HWND_MESSAGE, window, win32::kListenerWindowClass,
                               nullptr));) {
    windows.push_back(window);
  }
  return windows;
}

// The session coming back (here, the notification posted as the system would send it)
// releases the keys whose releases the hooks never saw.
TEST_F(InputHookTest, KeysHeldWhenTheSessionWentAwayAreReleasedWhenItComesBack) {
  pet_inputs({key(VK_LSHIFT, true), key('Q', true)}, 2);
  EXPECT_EQ(listener_windows().size(), 2u);
  for (HWND window : listener_windows()) {
    PostMessageW(window, WM_WTSSESSION_CHANGE, WTS_SESSION_UNLOCK, 0);
  }
  EXPECT_EQ(h.pet_log.wait_for(4, is_pet_input),
            (Lines{key_down("ShiftLeft", "\u21E7"), key_down("KeyQ", "Q"), key_up("ShiftLeft"),
                   key_up("KeyQ")}));
  EXPECT_EQ(h.hook_log.wait_for(4, is_key),
            (Lines{"key 160 down -", "key 81 down Q", "key 160 up", "key 81 up"}));
  // The real releases still go out (a release is always reported).
  h.pet_log.clear();
  EXPECT_EQ(pet_inputs({key('Q', false), key(VK_LSHIFT, false)}, 2),
            (Lines{key_up("KeyQ"), key_up("ShiftLeft")}));
}

}  // namespace
}  // namespace mimble
