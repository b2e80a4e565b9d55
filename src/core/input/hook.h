#pragma once
// The port between the host's input listener (app/input_listener.h) and a platform's global
// keyboard and mouse hook. The hook observes and never consumes input.
#include <optional>

#include "core/input/key_text.h"

namespace mimble {

enum class MouseButton { Left, Right, Middle, Other };

// Receives every global input event, one call at a time, on the listener thread.
class InputSink {
public:
  virtual ~InputSink() = default;
  // `vk` is the Windows virtual-key code of the key (key_table.h). `text` is what a press types
  // in the current layout with the current modifiers and dead-key state, as the layout wrote
  // it; for a dead key, the accent it stands for as it prints alone ("^", "´"), which is what
  // its label shows; nothing for a release or a key that types nothing.
  virtual void on_key(unsigned vk, bool down, std::optional<KeyText> text) = 0;
  virtual void on_button(MouseButton button, bool down) = 0;
  // Pointer position in physical pixels of the virtual screen.
  virtual void on_move(long x, long y) = 0;
  // Whole notches of a wheel turn, positive away from the user (or to the right for a
  // horizontal turn): each hook counts them from its system's own unit.
  virtual void on_wheel(long notches, bool horizontal) = 0;
};

struct HookFailure {
  enum class Kind { Keyboard, Mouse } kind;
  long code;  // the system's error code
};

class InputHook {
public:
  virtual ~InputHook() = default;
  // Runs on the listener thread: installs the keyboard hook, then the mouse hook, and then
  // waits for the rest of the process's life, calling `sink` for each event. Returns only
  // when a hook cannot be installed.
  virtual HookFailure run(InputSink& sink) = 0;
};

}  // namespace mimble
