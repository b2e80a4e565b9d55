// What the listener makes of the kernel's devices in a Wayland session, driven by recorded
// event streams (this machine has no input devices): keys typed through real layouts (keymaps
// compiled by xkbcommon from the system's rules, the modifiers made by the keys themselves),
// repeats, a device unplugged mid-hold, events dropped and resent, buttons, wheels, and the
// pointer's best known position.
#include "platform/linux/input/device_input.h"

#include <gtest/gtest.h>
#include <linux/input-event-codes.h>

#include <string>
#include <vector>

namespace mimble::gtk {
namespace {

using Lines = std::vector<std::string>;
using Clock = DeviceInput::Clock;
using std::chrono::milliseconds;

// Records "down <vk> <text>" ("-" for none; xkbcommon types UTF-8), "up <vk>",
// "button <n> down|up", "move x y", "wheel <notches> v|h".
struct Recorder final : InputSink {
  Lines lines;
  void on_key(unsigned vk, bool down, std::optional<KeyText> text) override {
    const std::string_view typed = text ? std::get<std::string_view>(*text) : "-";
    lines.push_back(down ? "down " + std::to_string(vk) + " " + std::string(typed) : "up " + std::to_string(vk));
  }
  void on_button(MouseButton button, bool down) override {
    lines.push_back("button " + std::to_string(static_cast<int>(button)) + (down ? " down" : " up"));
  }
  void on_move(long x, long y) override { lines.push_back("move " + std::to_string(x) + " " + std::to_string(y)); }
  void on_wheel(long notches, bool horizontal) override {
    lines.push_back("wheel " + std::to_string(notches) + (horizontal ? " h" : " v"));
  }
};

DeviceEvent key(std::uint32_t code, bool pressed, int device = 1) {
  return {.kind = DeviceEvent::Kind::Key, .device = device, .code = code, .pressed = pressed};
}
DeviceEvent removed(int device) { return {.kind = DeviceEvent::Kind::Removed, .device = device}; }

// One event of a stream: an event, or a wait of so many milliseconds (repeats fire then).
struct Step {
  std::optional<DeviceEvent> event;
  int wait_ms = 0;
};
Step press(std::uint32_t code, int device = 1) { return {key(code, true, device)}; }
Step release(std::uint32_t code, int device = 1) { return {key(code, false, device)}; }
Step wait(int ms) { return {std::nullopt, ms}; }

struct StreamCase {
  const char* what;
  const char* layout;
  std::vector<Step> steps;
  Lines expected;
};

Lines play(const StreamCase& c) {
  const xkb_rule_names names{"evdev", "pc105", c.layout, "", ""};
  auto keyboard = TypedKeyboard::compile(names, "en_US.UTF-8", TypedKeyboard::State::FromKeys);
  if (!keyboard) {
    ADD_FAILURE() << "the " << c.layout << " keymap compiles (is xkb-data installed?)";
    return {};
  }
  Recorder sink;
  DeviceInput input(sink, *keyboard, [] { return std::nullopt; });
  input.keys().set_repeat_rate({milliseconds(500), milliseconds(40), true});
  Clock::time_point now{};
  for (const Step& step : c.steps) {
    now += milliseconds(step.wait_ms);
    if (step.event) input.handle(*step.event, now);
    input.keys().fire_repeats(now);
  }
  return sink.lines;
}

TEST(DeviceInput, KeysTypeThroughTheSessionsLayoutAsOnX11) {
  const StreamCase cases[] = {
      {"Shift", "us",
       {press(KEY_LEFTSHIFT), press(KEY_A), release(KEY_A), release(KEY_LEFTSHIFT), press(KEY_A)},
       {"down 160 -", "down 65 A", "up 65", "up 160", "down 65 a"}},
      {"Caps Lock locks until pressed again", "us",
       {press(KEY_CAPSLOCK), release(KEY_CAPSLOCK), press(KEY_A), release(KEY_A), press(KEY_CAPSLOCK),
        release(KEY_CAPSLOCK), press(KEY_A)},
       {"down 20 -", "up 20", "down 65 A", "up 65", "down 20 -", "up 20", "down 65 a"}},
      {"AltGr", "de", {press(KEY_RIGHTALT), press(KEY_Q), release(KEY_Q), release(KEY_RIGHTALT)},
       {"down 165 -", "down 81 @", "up 81", "up 165"}},
      {"the layout's letters: QWERTZ", "de", {press(KEY_Y), press(KEY_Z)}, {"down 90 z", "down 89 y"}},
      {"a dead key", "de", {press(KEY_GRAVE), release(KEY_GRAVE), press(KEY_A)},
       {"down 192 ^", "up 192", "down 65 \u00e2"}},
      {"a dead key that does not combine", "de", {press(KEY_GRAVE), release(KEY_GRAVE), press(KEY_Q)},
       {"down 192 ^", "up 192", "down 81 ^q"}},
      {"a held key repeats at the rate, through a tap of Shift, and ends with one release", "us",
       {press(KEY_B), wait(499), wait(1), wait(40), press(KEY_LEFTSHIFT), release(KEY_LEFTSHIFT), wait(40),
        release(KEY_B), wait(200)},
       {"down 66 b", "down 66 b", "down 66 b", "down 160 -", "up 160", "down 66 b", "up 66"}},
      {"a keyboard unplugged mid-hold: its keys are released, and its Shift no longer counts", "us",
       {press(KEY_LEFTSHIFT, 2), press(KEY_A, 2), {removed(2)}, press(KEY_A, 1)},
       {"down 160 -", "down 65 A", "up 160", "up 65", "down 65 a"}},
      {"events dropped: a press resent, a release lost and resent, a release of a key never pressed",
       "us",
       {press(KEY_LEFTSHIFT), press(KEY_LEFTSHIFT), press(KEY_A), press(KEY_A), release(KEY_A),
        release(KEY_LEFTSHIFT), release(KEY_B), press(KEY_A)},
       {"down 160 -", "down 160 -", "down 65 A", "down 65 A", "up 65", "up 160", "up 66", "down 65 a"}},
  };
  for (const StreamCase& c : cases) EXPECT_EQ(play(c), c.expected) << c.what;
}

TEST(DeviceInput, ButtonsAndWheelsAsTheHookReportsThem) {
  auto keyboard = TypedKeyboard::compile({"evdev", "pc105", "us", "", ""}, "C", TypedKeyboard::State::FromKeys);
  ASSERT_TRUE(keyboard);
  Recorder sink;
  DeviceInput input(sink, *keyboard, [] { return std::nullopt; });
  const auto button = [](std::uint32_t code, bool pressed) {
    return DeviceEvent{.kind = DeviceEvent::Kind::Button, .code = code, .pressed = pressed};
  };
  const auto wheel = [](double amount, bool horizontal = false) {
    return DeviceEvent{.kind = DeviceEvent::Kind::Wheel, .wheel = amount, .horizontal = horizontal};
  };
  for (const DeviceEvent& event :
       {button(BTN_LEFT, true), button(BTN_LEFT, false), button(BTN_RIGHT, true), button(BTN_SIDE, true),
        wheel(120), wheel(-240),
        // A high-resolution wheel or a touchpad: whole notches as they fill, afresh on turning.
        wheel(40), wheel(40), wheel(40), wheel(60), wheel(-60), wheel(-70), wheel(120, true)}) {
    input.handle(event, Clock::time_point{});
  }
  EXPECT_EQ(sink.lines, (Lines{"button 0 down", "button 0 up", "button 1 down", "button 3 down", "wheel 1 v",
                               "wheel -2 v", "wheel 1 v", "wheel -1 v", "wheel 1 h"}));
}

TEST(DeviceInput, ThePointerIsWhereTheServerLastSawItMovedOnByTheDevicesOnTheScreen) {
  auto keyboard = TypedKeyboard::compile({"evdev", "pc105", "us", "", ""}, "C", TypedKeyboard::State::FromKeys);
  ASSERT_TRUE(keyboard);
  Recorder sink;
  std::optional<ScreenPoint> server = ScreenPoint{500, 300};
  DeviceInput input(sink, *keyboard, [&] { return server; });
  // Two monitors: the primary at (1280, 0), another left of it.
  input.set_screen({1280, 0}, screen_bounds(std::vector<MonitorArea>{{0, 0, 1280, 800, false, true},
                                                                      {1280, 0, 1920, 1080, true, true}},
                                            0, 0));
  const auto motion = [](double dx, double dy) {
    return DeviceEvent{.kind = DeviceEvent::Kind::Motion, .dx = dx, .dy = dy};
  };
  input.handle(motion(5, 5), {});
  input.end_batch();  // the server's first answer: taken
  input.handle(motion(10, 0), {});
  input.handle(motion(10, 4), {});
  input.end_batch();  // over a Wayland window the server's pointer stays put: carried on, once
  input.end_batch();  // no motion, no move
  server = ScreenPoint{2000, 700};
  input.handle(motion(1, 1), {});
  input.end_batch();  // back over an X window: the server knows
  input.handle(motion(5000, 5000), {});
  input.end_batch();  // kept on the screen
  server.reset();
  input.handle(motion(-4000, -2000), {});
  input.end_batch();  // no answer at all
  EXPECT_EQ(sink.lines, (Lines{"move -780 300", "move -760 304", "move 720 700", "move 1919 1079", "move -1280 0"}));
}

}  // namespace
}  // namespace mimble::gtk
