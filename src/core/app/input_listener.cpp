#include "core/app/input_listener.h"

#include <iostream>
#include <system_error>
#include <thread>

#include "core/bridge/wire.h"
#include "core/input/key_names.h"
#include "core/input/pet_input.h"

namespace mimble {

MonoTime steady_now() {
  return std::chrono::duration_cast<MonoTime>(
      std::chrono::steady_clock::now().time_since_epoch());
}

InputListener::InputListener(HostState& state, Shell& shell, MonotonicClock clock)
    : state_(state), shell_(shell), clock_(std::move(clock)), throttle_(clock_()) {}

void InputListener::on_key(unsigned vk, bool down, std::optional<KeyText> text) {
  // The modifiers are followed through a locked session too, so that they are right after it.
  const Hotkey hotkey = track_key(modifiers_, vk, down);
  // Keys typed on the lock screen go nowhere, hotkeys included.
  if (!state_.key_passes(vk, down)) return;
  // Hotkeys act before the key's own event goes out; the key is forwarded either way.
  switch (hotkey) {
    case Hotkey::ToggleHidden: state_.set_hidden(!state_.hidden()); break;
    case Hotkey::ToggleLocked: state_.set_locked(!state_.locked()); break;
    case Hotkey::None: break;
  }
  shell_.emit(wire::event::kPetInput, down ? key_down_payload(vk, text) : key_up_json(key_code(vk)));
}

void InputListener::on_button(MouseButton button, bool down) {
  shell_.emit(wire::event::kPetInput, button_json(button, down));
}

void InputListener::on_move(long x, long y) {
  if (!throttle_.admits(clock_())) return;
  throttle_.mark_sent(clock_());
  shell_.emit_pointer_move(move_json(x, y));
}

void InputListener::on_wheel(long notches, bool horizontal) {
  shell_.emit(wire::event::kPetInput, wheel_json(notches, horizontal));
}

std::string listener_failure_line(const HookFailure& failure) {
  std::string line = "mimble: global input listener failed: ";
  line += failure.kind == HookFailure::Kind::Keyboard ? "KeyHookError(" : "MouseHookError(";
  line += std::to_string(failure.code);
  line += ")\n";
  return line;
}

void run_listener(InputHook& hook, InputListener& listener, std::ostream& err) {
  const HookFailure failure = hook.run(listener);
  err << listener_failure_line(failure) << std::flush;
}

void run_listener(InputHook& hook, InputListener& listener) {
  run_listener(hook, listener, std::cerr);
}

Result<> start_listener(HostState& state, Shell& shell, std::unique_ptr<InputHook> hook) {
  try {
    // Detached: the listener ends with the process, and nothing ever waits for it.
    std::thread([&state, &shell, hook = std::move(hook)] {
      InputListener listener(state, shell);
      run_listener(*hook, listener);
    }).detach();
  } catch (const std::system_error& error) {
    return fail(error.what());
  }
  return {};
}

}  // namespace mimble
