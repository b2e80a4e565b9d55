// Releases go out with the code of their press.
#include "platform/linux/input/held_keys.h"

#include <gtest/gtest.h>

#include <vector>

namespace mimble::gtk {
namespace {

constexpr unsigned kKp7 = 79;  // the keypad key 7 / Home
constexpr unsigned kA = 38;
constexpr unsigned kVkKp7 = 103;
constexpr unsigned kVkHome = 36;
constexpr unsigned kVkA = 'A';
constexpr int kKeyboard = 7;
constexpr int kOtherKeyboard = 9;

struct Event {
  enum Kind { Press, Release, Unplug } kind;
  unsigned keycode = 0;
  unsigned vk_now = 0;  // for a press: the code the key has at that moment
  int device = kKeyboard;
};

struct HeldCase {
  const char* name;
  std::vector<Event> events;
  // For each event, the codes the listener sends: the press's, the release's (0 when the key
  // was not reported down), or every key released with the unplugged device.
  std::vector<std::vector<unsigned>> sent;
};

TEST(HeldKeys, EveryKeyIsReleasedWithTheCodeOfItsPress) {
  const HeldCase cases[] = {
      {"a keypad key held while Num Lock or Shift changes its code",
       {{Event::Press, kKp7, kVkKp7}, {Event::Release, kKp7}},
       {{kVkKp7}, {kVkKp7}}},
      {"pressed again before its release keeps its first code",
       {{Event::Press, kKp7, kVkKp7}, {Event::Press, kKp7, kVkHome}, {Event::Release, kKp7},
        {Event::Release, kKp7}},
       {{kVkKp7}, {kVkKp7}, {kVkKp7}, {0}}},
      {"a key down before the listener started is not held",
       {{Event::Release, kA}},
       {{0}}},
      {"an unplugged keyboard's keys are released, other keyboards' kept",
       {{Event::Press, kA, kVkA}, {Event::Press, kKp7, kVkKp7, kOtherKeyboard},
        {Event::Unplug, 0, 0, kKeyboard}, {Event::Release, kA}, {Event::Release, kKp7}},
       {{kVkA}, {kVkKp7}, {kVkA}, {0}, {kVkKp7}}},
  };
  for (const auto& c : cases) {
    HeldKeys held;
    std::vector<std::vector<unsigned>> sent;
    for (const Event& event : c.events) {
      switch (event.kind) {
        case Event::Press:
          sent.push_back({held.press(event.keycode, event.vk_now, event.device)});
          break;
        case Event::Release:
          sent.push_back({held.release(event.keycode).value_or(0)});
          break;
        case Event::Unplug: {
          std::vector<unsigned> released;
          for (const auto& key : held.release_device(event.device)) {
            released.push_back(key.vk);
          }
          sent.push_back(released);
          break;
        }
      }
    }
    EXPECT_EQ(sent, c.sent) << c.name;
  }
}

TEST(HeldKeys, RepeatsGoOutWithTheCodeOfThePress) {
  HeldKeys held;
  held.press(kKp7, kVkKp7, kKeyboard);
  EXPECT_EQ(held.code_of(kKp7), kVkKp7);
  EXPECT_EQ(held.code_of(kA), std::nullopt);
  held.release(kKp7);
  EXPECT_EQ(held.code_of(kKp7), std::nullopt);
}

}  // namespace
}  // namespace mimble::gtk
