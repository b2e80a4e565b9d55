// What the pet's window hears of Ctrl from the global hook: the listener's own rule, and every
// event passed on to the listener unchanged.
#include "platform/linux/input/control_keys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/input/key_table.h"

namespace mimble::gtk {
namespace {

struct Key {
  unsigned vk;
  bool down;
};

// A hook that plays `keys`, a click, a move and a wheel notch, noting after each key whether
// Ctrl was held.
class ReplayHook final : public InputHook {
public:
  ReplayHook(std::vector<Key> keys, const ControlKeys& control, std::vector<bool>& held)
      : keys_(std::move(keys)), control_(control), held_(held) {}
  HookFailure run(InputSink& sink) override {
    for (const Key& key : keys_) {
      sink.on_key(key.vk, key.down, std::nullopt);
      held_.push_back(control_.held());
    }
    sink.on_button(MouseButton::Left, true);
    sink.on_move(10, 20);
    sink.on_wheel(-1, false);
    return {HookFailure::Kind::Keyboard, 0};
  }

private:
  std::vector<Key> keys_;
  const ControlKeys& control_;
  std::vector<bool>& held_;
};

class RecordingSink final : public InputSink {
public:
  void on_key(unsigned vk, bool down, std::optional<KeyText>) override {
    seen.push_back("key " + std::to_string(vk) + (down ? " down" : " up"));
  }
  void on_button(MouseButton, bool down) override { seen.push_back(std::string("button ") + (down ? "down" : "up")); }
  void on_move(long x, long y) override { seen.push_back("move " + std::to_string(x) + "," + std::to_string(y)); }
  void on_wheel(long notches, bool) override { seen.push_back("wheel " + std::to_string(notches)); }
  std::vector<std::string> seen;
};

TEST(ControlKeys, AreHeldFromAPressOfEitherCtrlToTheReleaseOfOneAndPassEveryEventOn) {
  struct Case {
    const char* name;
    std::vector<Key> keys;
    std::vector<bool> held;  // after each key
  };
  const Case cases[] = {
      {"left Ctrl", {{vk::kControlLeft, true}, {vk::kControlLeft, false}}, {true, false}},
      {"right Ctrl", {{vk::kControlRight, true}, {vk::kControlRight, false}}, {true, false}},
      {"other keys leave it", {{vk::kControlLeft, true}, {vk::kShift, true}, {vk::kShift, false}}, {true, true, true}},
      {"releasing one of two lets go", {{vk::kControlLeft, true}, {vk::kControlRight, true}, {vk::kControlRight, false}},
       {true, true, false}},
      {"no Ctrl", {{vk::kSpace, true}, {vk::kSpace, false}}, {false, false}},
  };
  for (const Case& c : cases) {
    ControlKeys control;
    std::vector<bool> held;
    auto hook = control.watching(std::make_unique<ReplayHook>(c.keys, control, held));
    RecordingSink listener;
    (void)hook->run(listener);
    EXPECT_EQ(held, c.held) << c.name;
    std::vector<std::string> expected;
    for (const Key& key : c.keys) expected.push_back("key " + std::to_string(key.vk) + (key.down ? " down" : " up"));
    for (const char* rest : {"button down", "move 10,20", "wheel -1"}) expected.push_back(rest);
    EXPECT_EQ(listener.seen, expected) << c.name;
  }
}

}  // namespace
}  // namespace mimble::gtk
