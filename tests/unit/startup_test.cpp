#include "core/startup.h"

#include <gtest/gtest.h>

#include <future>
#include <sstream>

#include "core/app.h"
#include "recording_shell.h"

namespace mimble {
namespace {

using Calls = std::vector<std::string>;
using test::RecordingShell;

// Tells when the listener thread has started running it, then waits there for good without
// touching the listener: the thread is detached and outlives the test.
class ParkedHook : public InputHook {
public:
  explicit ParkedHook(std::shared_ptr<std::promise<void>> running) : running_(std::move(running)) {}
  HookFailure run(InputSink&) override {
    running_->set_value();
    std::promise<void>().get_future().wait();
    return {HookFailure::Kind::Keyboard, 0};
  }

private:
  std::shared_ptr<std::promise<void>> running_;
};

// Records every primitive in one list with the shell's own calls, so the order of the two
// shows; any primitive can be made to fail.
class RecordingPlatform : public StartupPlatform {
public:
  RecordingShell shell;
  Calls& calls = shell.calls;
  std::string open_error, pet_error, tray_error;
  bool tray_shows_at_once = true;
  std::function<void()> show_when_tray_is_seen;
  TrayHandlers tray_handlers;
  HostState* state = nullptr;
  std::shared_ptr<std::promise<void>> hook_running = std::make_shared<std::promise<void>>();

  Result<Shell*> open_shell() override {
    calls.push_back("open_shell");
    if (!open_error.empty()) return fail(open_error);
    return &shell;
  }
  void serve_commands(HostState& served) override {
    calls.push_back("serve_commands");
    state = &served;
  }
  Result<> create_pet_window() override {
    calls.push_back("create_pet_window");
    return outcome(pet_error);
  }
  Result<> create_tray(TrayHandlers handlers) override {
    calls.push_back("create_tray");
    tray_handlers = std::move(handlers);
    return outcome(tray_error);
  }
  std::unique_ptr<InputHook> input_hook() override {
    calls.push_back("input_hook");
    return std::make_unique<ParkedHook>(hook_running);
  }
  void when_tray_shown(std::function<void()> then) override {
    calls.push_back("when_tray_shown");
    if (tray_shows_at_once) {
      then();
    } else {
      show_when_tray_is_seen = std::move(then);
    }
  }
  int run_event_loop() override {
    calls.push_back("run_event_loop");
    if (event_loop) event_loop(*this);
    return 0;
  }
  int close(int exit_code) override {
    calls.push_back("close " + std::to_string(exit_code));
    return exit_code;
  }

  // What happens while the loop runs, with the state the platform was handed still alive.
  std::function<void(RecordingPlatform&)> event_loop;

private:
  static Result<> outcome(const std::string& error) {
    if (error.empty()) return {};
    return fail(error);
  }
};

TEST(Startup, RunsTheStepsInOrderAndShowsThePetOnceTheTrayIsThere) {
  RecordingPlatform platform;
  std::ostringstream err;
  EXPECT_EQ(run_mimble(platform, err), 0);
  EXPECT_EQ(platform.calls, (Calls{"open_shell", "serve_commands", "create_pet_window", "create_tray",
                                   "input_hook", "when_tray_shown", "pet_show",
                                   "pet_set_always_on_top true", "run_event_loop", "close 0"}));
  EXPECT_EQ(err.str(), "");
  ASSERT_EQ(platform.hook_running->get_future().wait_for(std::chrono::seconds(10)),
            std::future_status::ready)
      << "the listener thread runs the platform's hook";
}

TEST(Startup, ThePetWaitsForTheTrayAndStaysHiddenWhenAHotkeyHidItMeanwhile) {
  for (const bool hidden_meanwhile : {false, true}) {
    RecordingPlatform platform;
    platform.tray_shows_at_once = false;
    platform.event_loop = [hidden_meanwhile](RecordingPlatform& p) {
      EXPECT_EQ(p.calls.back(), "run_event_loop") << "nothing shown before the tray";
      if (hidden_meanwhile) p.state->set_hidden(true);
      p.calls.clear();
      ASSERT_TRUE(p.show_when_tray_is_seen);
      p.show_when_tray_is_seen();
    };
    std::ostringstream err;
    EXPECT_EQ(run_mimble(platform, err), 0);
    const Calls shown{"pet_show", "pet_set_always_on_top true", "close 0"};
    EXPECT_EQ(platform.calls, hidden_meanwhile ? Calls{"close 0"} : shown) << hidden_meanwhile;
  }
}

TEST(Startup, TheTrayHandlersActOnTheHostState) {
  RecordingPlatform platform;
  platform.event_loop = [](RecordingPlatform& p) {
    p.calls.clear();
    p.tray_handlers.on_menu(kMenuLock);
    p.tray_handlers.on_tray(TrayEvent{TrayEvent::Kind::Click, TrayButton::Left, TrayButtonState::Up});
    p.tray_handlers.on_menu(kMenuQuit);
    EXPECT_TRUE(p.state->locked());
  };
  std::ostringstream err;
  EXPECT_EQ(run_mimble(platform, err), 0);
  EXPECT_EQ(platform.calls, (Calls{"pet_set_ignore_cursor true", "set_lock_item_checked true",
                                   "emit pet-locked true", "dashboard_create dashboard 980x700",
                                   "quit 0", "close 0"}));
}

TEST(Startup, AFailingStepEndsStartUpWithItsMessage) {
  struct Case {
    std::string RecordingPlatform::*error;
    const char* message;
    Calls calls;
  };
  const Case cases[] = {
      {&RecordingPlatform::open_error, "error while running Mimble: no display\n", {"open_shell"}},
      {&RecordingPlatform::pet_error,
       "mimble: cannot create the pet window: no display\n",
       {"open_shell", "serve_commands", "create_pet_window"}},
      {&RecordingPlatform::tray_error,
       "mimble: setup failed: no display\n",
       {"open_shell", "serve_commands", "create_pet_window", "create_tray"}},
  };
  for (const auto& c : cases) {
    RecordingPlatform platform;
    platform.*c.error = "no display";
    std::ostringstream err;
    EXPECT_EQ(run_mimble(platform, err), EXIT_FAILURE) << c.message;
    EXPECT_EQ(err.str(), c.message);
    EXPECT_EQ(platform.calls, c.calls) << c.message;
  }
}

}  // namespace
}  // namespace mimble
