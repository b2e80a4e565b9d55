#include "core/input/hotkeys.h"

#include <gtest/gtest.h>

namespace mimble {
namespace {

constexpr unsigned kCtrlL = 162, kCtrlR = 163, kAlt = 164, kAltGr = 165, kShiftL = 160,
                   kWin = 91, kH = 72, kL = 76, kK = 75;

struct Event {
  unsigned vk;
  bool down;
};

struct HotkeyCase {
  const char* name;
  std::vector<Event> events;
  std::vector<Hotkey> fired;  // the hotkeys triggered, in order
};

const HotkeyCase kCases[] = {
    {"left Ctrl + Alt + H", {{kCtrlL, true}, {kAlt, true}, {kH, true}}, {Hotkey::ToggleHidden}},
    {"right Ctrl + Alt + L", {{kCtrlR, true}, {kAlt, true}, {kL, true}}, {Hotkey::ToggleLocked}},
    {"Alt first", {{kAlt, true}, {kCtrlL, true}, {kL, true}}, {Hotkey::ToggleLocked}},
    {"AltGr counts as Alt", {{kCtrlL, true}, {kAltGr, true}, {kH, true}}, {Hotkey::ToggleHidden}},
    {"Shift plays no part",
     {{kCtrlL, true}, {kShiftL, true}, {kAlt, true}, {kH, true}},
     {Hotkey::ToggleHidden}},
    {"the Windows key plays no part",
     {{kWin, true}, {kCtrlR, true}, {kAltGr, true}, {kL, true}},
     {Hotkey::ToggleLocked}},
    {"every repeat toggles again",
     {{kCtrlL, true}, {kAlt, true}, {kH, true}, {kH, true}, {kH, true}, {kH, false}},
     {Hotkey::ToggleHidden, Hotkey::ToggleHidden, Hotkey::ToggleHidden}},
    {"H and L in one hold",
     {{kCtrlL, true}, {kAlt, true}, {kH, true}, {kH, false}, {kL, true}},
     {Hotkey::ToggleHidden, Hotkey::ToggleLocked}},
    {"H alone", {{kH, true}}, {}},
    {"Ctrl + H", {{kCtrlL, true}, {kH, true}}, {}},
    {"Alt + H", {{kAlt, true}, {kH, true}}, {}},
    {"another letter", {{kCtrlL, true}, {kAlt, true}, {kK, true}}, {}},
    {"a release of H does nothing", {{kCtrlL, true}, {kAlt, true}, {kH, false}}, {}},
    {"releasing either Ctrl clears the flag",
     {{kCtrlL, true}, {kCtrlR, true}, {kCtrlR, false}, {kAlt, true}, {kH, true}},
     {}},
    {"Alt released", {{kCtrlL, true}, {kAlt, true}, {kAlt, false}, {kH, true}}, {}},
    {"AltGr released clears left Alt too",
     {{kCtrlL, true}, {kAlt, true}, {kAltGr, false}, {kL, true}},
     {}},
    {"Ctrl pressed again after a release",
     {{kCtrlL, true}, {kAlt, true}, {kCtrlL, false}, {kH, true}, {kCtrlL, true}, {kH, true}},
     {Hotkey::ToggleHidden}},
};

TEST(Hotkeys, Sequences) {
  for (const auto& c : kCases) {
    Modifiers modifiers;
    std::vector<Hotkey> fired;
    for (const auto& e : c.events) {
      const Hotkey hotkey = track_key(modifiers, e.vk, e.down);
      if (hotkey != Hotkey::None) fired.push_back(hotkey);
    }
    EXPECT_EQ(fired, c.fired) << c.name;
  }
}

TEST(Hotkeys, FlagsFollowPressesAndReleases) {
  Modifiers m;
  EXPECT_FALSE(m.ctrlHeld);
  EXPECT_FALSE(m.altHeld);
  track_key(m, kCtrlR, true);
  track_key(m, kAltGr, true);
  EXPECT_TRUE(m.ctrlHeld);
  EXPECT_TRUE(m.altHeld);
  track_key(m, kCtrlL, false);
  track_key(m, kAlt, false);
  EXPECT_FALSE(m.ctrlHeld);
  EXPECT_FALSE(m.altHeld);
}

}  // namespace
}  // namespace mimble
