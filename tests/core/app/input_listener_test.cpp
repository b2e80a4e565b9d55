#include "core/app/input_listener.h"

#include <deque>
#include <future>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>

#include "testing/recording_shell.h"

namespace mimble {
namespace {

using std::chrono::milliseconds;
using std::chrono::nanoseconds;
using test::RecordingShell;

std::string input(const std::string& json) { return "emit pet-input " + json; }
std::string pointer_move(const std::string& json) { return "emit_pointer_move " + json; }

// A clock the test moves by hand.
struct ManualClock {
  MonoTime now{milliseconds(500)};
  MonotonicClock fn() {
    return [this] { return now; };
  }
};

struct ListenerTest : ::testing::Test {
  RecordingShell shell;
  HostState state{shell};
  ManualClock clock;
  InputListener listener{state, shell, clock.fn()};
};

TEST_F(ListenerTest, KeysAreForwardedPressAndRelease) {
  listener.on_key(65, true, "a");
  listener.on_key(65, true, "a");  // automatic repeat
  listener.on_key(65, false, std::nullopt);
  listener.on_key(192, true, std::nullopt);  // dead key
  listener.on_key(92, false, std::nullopt);
  EXPECT_EQ(shell.calls, (std::vector<std::string>{
                             input(R"({"type":"keyDown","code":"KeyA","label":"A"})"),
                             input(R"({"type":"keyDown","code":"KeyA","label":"A"})"),
                             input(R"({"type":"keyUp","code":"KeyA"})"),
                             input(R"({"type":"keyDown","code":"BackQuote","label":"Back"})"),
                             input(R"j({"type":"keyUp","code":"Unknown(92)"})j"),
                         }));
}

TEST_F(ListenerTest, HotkeysToggleThroughHostStateBeforeTheKeyIsForwarded) {
  listener.on_key(162, true, std::nullopt);
  listener.on_key(164, true, std::nullopt);
  shell.calls.clear();
  listener.on_key(72, true, std::nullopt);
  EXPECT_TRUE(state.hidden());
  listener.on_key(72, true, std::nullopt);  // repeat: shows again
  EXPECT_FALSE(state.hidden());
  listener.on_key(76, true, std::nullopt);
  EXPECT_TRUE(state.locked());
  EXPECT_EQ(shell.calls,
            (std::vector<std::string>{
                "pet_hide",
                "emit pet-hidden true",
                input(R"({"type":"keyDown","code":"KeyH","label":"H"})"),
                "pet_show",
                "pet_set_keep_above true",
                "emit pet-hidden false",
                input(R"({"type":"keyDown","code":"KeyH","label":"H"})"),
                "pet_set_click_through true",
                "set_lock_item_checked true",
                "emit pet-locked true",
                input(R"({"type":"keyDown","code":"KeyL","label":"L"})"),
            }));
}

TEST_F(ListenerTest, ReleasingOneCtrlKeyDisarmsTheHotkeys) {
  listener.on_key(162, true, std::nullopt);
  listener.on_key(163, true, std::nullopt);
  listener.on_key(163, false, std::nullopt);
  listener.on_key(165, true, std::nullopt);
  listener.on_key(72, true, std::nullopt);
  EXPECT_FALSE(state.hidden());
  EXPECT_EQ(shell.calls.size(), 5u);  // only the five key events
}

TEST_F(ListenerTest, ButtonsAndWheel) {
  listener.on_button(MouseButton::Other, true);
  listener.on_button(MouseButton::Other, false);
  listener.on_wheel(-1, false);
  listener.on_wheel(2, true);
  EXPECT_EQ(shell.calls, (std::vector<std::string>{
                             input(R"({"type":"mouseDown","button":"other"})"),
                             input(R"({"type":"mouseUp","button":"other"})"),
                             input(R"({"type":"wheel","dy":-1})"),
                             input(R"({"type":"wheel","dy":0})"),
                         }));
}

TEST_F(ListenerTest, MovesAreThrottledTo16Milliseconds) {
  struct Step {
    MonoTime advance;
    long x;
    bool sent;
  };
  const Step steps[] = {
      {MonoTime(0), -5, true},            // the first move, right at the start
      {nanoseconds(15'999'000), 1, false},  // 15.999 ms
      {nanoseconds(1'000), 2, true},        // 16 ms after the last sent
      {milliseconds(10), 3, false},
      {milliseconds(6), 4, true},  // measured from the last sent move, not the dropped one
      {milliseconds(40), 5, true},
  };
  std::vector<std::string> expected;
  for (const auto& step : steps) {
    clock.now += step.advance;
    listener.on_move(step.x, 7);
    if (step.sent) {
      expected.push_back(pointer_move(R"({"type":"move","x":)" + std::to_string(step.x) + R"(,"y":7})"));
    }
  }
  EXPECT_EQ(shell.calls, expected);
}

TEST(ListenerClock, TheSendTimeIsTheClockReadAgain) {
  RecordingShell shell;
  HostState state{shell};
  // Start, then for each move: the reading that decides, and the one that is recorded.
  std::deque<MonoTime> readings = {milliseconds(0), milliseconds(100), milliseconds(105),
                                   milliseconds(120), milliseconds(121), milliseconds(121)};
  InputListener listener(state, shell, [&] {
    const MonoTime now = readings.front();
    readings.pop_front();
    return now;
  });
  listener.on_move(1, 1);  // sent, recorded at 105 ms
  listener.on_move(2, 2);  // 120 - 105 < 16 ms: dropped
  listener.on_move(3, 3);  // 121 - 105 = 16 ms: sent
  EXPECT_EQ(shell.calls, (std::vector<std::string>{pointer_move(R"({"type":"move","x":1,"y":1})"),
                                                   pointer_move(R"({"type":"move","x":3,"y":3})")}));
}

TEST(ListenerFailure, Lines) {
  EXPECT_EQ(listener_failure_line({HookFailure::Kind::Keyboard, 5}),
            "mimble: global input listener failed: KeyHookError(5)\n");
  EXPECT_EQ(listener_failure_line({HookFailure::Kind::Mouse, 1428}),
            "mimble: global input listener failed: MouseHookError(1428)\n");
  EXPECT_EQ(listener_failure_line({HookFailure::Kind::Keyboard, -2}),
            "mimble: global input listener failed: KeyHookError(-2)\n");
}

// A hook that delivers a few events and then reports that it could not go on.
class ScriptedHook : public InputHook {
public:
  HookFailure run(InputSink& sink) override {
    sink.on_key(65, true, "a");
    sink.on_move(10, 20);
    return {HookFailure::Kind::Mouse, 87};
  }
};

TEST(ListenerFailure, RunListenerWritesTheLineWhenTheHookReturns) {
  RecordingShell shell;
  HostState state{shell};
  InputListener listener(state, shell);
  ScriptedHook hook;
  std::ostringstream err;
  run_listener(hook, listener, err);
  EXPECT_EQ(err.str(), "mimble: global input listener failed: MouseHookError(87)\n");
  EXPECT_EQ(shell.calls, (std::vector<std::string>{
                             input(R"({"type":"keyDown","code":"KeyA","label":"A"})"),
                             pointer_move(R"({"type":"move","x":10,"y":20})"),
                         }));
}

// Reports the thread it ran on once it has delivered an event.
class SignallingHook : public InputHook {
public:
  explicit SignallingHook(std::promise<std::thread::id>& ran) : ran_(ran) {}
  HookFailure run(InputSink& sink) override {
    sink.on_wheel(1, false);
    ran_.set_value(std::this_thread::get_id());
    return {HookFailure::Kind::Keyboard, 1};
  }

private:
  std::promise<std::thread::id>& ran_;
};

TEST(ListenerThread, StartListenerReturnsAndRunsTheHookOnItsOwnThread) {
  // Static: the detached thread may still be finishing when the test returns.
  static RecordingShell shell;
  static HostState state{shell};
  static std::promise<std::thread::id> ran;
  ASSERT_TRUE(start_listener(state, shell, std::make_unique<SignallingHook>(ran)).ok());
  auto ran_on = ran.get_future();
  ASSERT_EQ(ran_on.wait_for(std::chrono::seconds(10)), std::future_status::ready);
  EXPECT_NE(ran_on.get(), std::this_thread::get_id());
  EXPECT_EQ(shell.calls, (std::vector<std::string>{input(R"({"type":"wheel","dy":1})")}));
}

}  // namespace
}  // namespace mimble
