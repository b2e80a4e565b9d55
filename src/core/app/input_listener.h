#pragma once
// The global input listener: turns every hook event into a `pet-input` broadcast and
// recognises the hotkeys. Runs on the listener thread; its fields are touched nowhere else.
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/app/host_state.h"
#include "core/app/shell.h"
#include "core/base/result.h"
#include "core/input/hook.h"
#include "core/input/hotkeys.h"
#include "core/input/throttle.h"

namespace mimble {

// Reads a monotonic clock (for example std::chrono::steady_clock since its epoch).
using MonotonicClock = std::function<MonoTime()>;

MonoTime steady_now();

class InputListener : public InputSink {
public:
  // Reads the clock once: the listener's start time.
  InputListener(HostState& state, Shell& shell, MonotonicClock clock = steady_now);

  void on_key(unsigned vk, bool down, std::optional<KeyText> text) override;
  void on_button(MouseButton button, bool down) override;
  void on_move(long x, long y) override;
  void on_wheel(long notches, bool horizontal) override;

private:

  HostState& state_;
  Shell& shell_;
  MonotonicClock clock_;
  Modifiers modifiers_;
  MoveThrottle throttle_;
};

// "mimble: global input listener failed: KeyHookError(5)\n" (or MouseHookError).
std::string listener_failure_line(const HookFailure& failure);

// The listener thread's body: runs the hook; should it return (a hook could not be
// installed), writes the failure line to `err`. Nothing is retried.
void run_listener(InputHook& hook, InputListener& listener);
void run_listener(InputHook& hook, InputListener& listener, std::ostream& err);

// Starts the listener thread and returns at once. The thread builds its InputListener (its
// start time is the thread's) and runs run_listener for the rest of the process's life;
// there is no stop. `state` and `shell` must live as long as the process. Fails when the
// thread cannot be created.
Result<> start_listener(HostState& state, Shell& shell, std::unique_ptr<InputHook> hook);

}  // namespace mimble
