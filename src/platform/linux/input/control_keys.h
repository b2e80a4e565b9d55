#pragma once
// Whether a Ctrl key is held, as the global input hook hears it, for the pet's window. In a
// Wayland session a program is told the keyboard's modifiers only while it has the keyboard
// focus, which the pet never takes (and XWayland knows them only while one of its own windows
// has it): a Ctrl + wheel over the pet would come without its Ctrl. The hook hears every key.
#include <atomic>
#include <memory>

#include "core/input/hook.h"

namespace mimble::gtk {

class ControlKeys {
public:
  // Any thread.
  bool held() const { return held_.load(); }
  // `inner`, telling this object of every key on their way to the listener. The object must
  // outlive the hook.
  std::unique_ptr<InputHook> watching(std::unique_ptr<InputHook> inner);
  // The listener thread's, through the hook.
  void set_held(bool held) { held_.store(held); }

private:
  std::atomic<bool> held_{false};
};

}  // namespace mimble::gtk
