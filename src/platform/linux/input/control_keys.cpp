#include "platform/linux/input/control_keys.h"

#include "core/input/hotkeys.h"

namespace mimble::gtk {
namespace {

class WatchingSink final : public InputSink {
public:
  WatchingSink(InputSink& listener, ControlKeys& keys) : listener_(listener), keys_(keys) {}

  void on_key(unsigned vk, bool down, std::optional<KeyText> text) override {
    // The listener's own rule for the hotkeys' Ctrl.
    (void)track_key(modifiers_, vk, down);
    keys_.set_held(modifiers_.ctrlHeld);
    listener_.on_key(vk, down, std::move(text));
  }
  void on_button(MouseButton button, bool down) override { listener_.on_button(button, down); }
  void on_move(long x, long y) override { listener_.on_move(x, y); }
  void on_wheel(long notches, bool horizontal) override { listener_.on_wheel(notches, horizontal); }

private:
  InputSink& listener_;
  ControlKeys& keys_;
  Modifiers modifiers_;
};

class WatchingHook final : public InputHook {
public:
  WatchingHook(std::unique_ptr<InputHook> inner, ControlKeys& keys) : inner_(std::move(inner)), keys_(keys) {}
  HookFailure run(InputSink& sink) override {
    WatchingSink watching(sink, keys_);
    return inner_->run(watching);
  }

private:
  std::unique_ptr<InputHook> inner_;
  ControlKeys& keys_;
};

}  // namespace

std::unique_ptr<InputHook> ControlKeys::watching(std::unique_ptr<InputHook> inner) {
  return std::make_unique<WatchingHook>(std::move(inner), *this);
}

}  // namespace mimble::gtk
