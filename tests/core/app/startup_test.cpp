#include "core/app/startup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <future>
#include <sstream>

#include "core/app/app.h"
#include "testing/recording_windows.h"

namespace mimble {
namespace {

using test::Calls;
using test::RecordingWindowSystem;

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

class RecordingTray final : public Tray {
public:
  explicit RecordingTray(Calls& calls) : calls_(calls) {}
  void set_checked(std::string_view id, bool checked) override {
    calls_.push_back("tray " + std::string(id) + " " + test::flag(checked));
  }
  void set_trouble(std::string text) override { calls_.push_back("tray trouble " + text); }

private:
  Calls& calls_;
};

// Records every primitive in one list with what the shell does to the windows, so the order
// of the two shows; any primitive can be made to fail.
class RecordingPlatform : public StartupPlatform {
public:
  Calls calls;
  RecordingWindowSystem windows{calls};
  RecordingTray tray{calls};
  std::string open_error, tray_error;
  std::vector<Notice> found;  // what the platform found wrong
  bool tray_shows_at_once = true;
  std::function<void()> show_when_tray_is_seen;
  TrayHandlers tray_handlers;
  std::shared_ptr<std::promise<void>> hook_running = std::make_shared<std::promise<void>>();
  // The single-copy primitives keep their own record, apart from the start-up order above.
  bool another_copy_runs = false;
  Calls copies;
  std::function<void()> later_start;
  struct NoAutostart final : Autostart {
    Result<bool> enabled() override { return false; }
    Result<> set_enabled(bool) override { return fail("not here"); }
  } no_autostart;

  bool hand_over_to_running_copy() override {
    copies.push_back("hand_over");
    return another_copy_runs;
  }
  void on_later_start(std::function<void()> handler) override {
    copies.push_back(handler ? "on_later_start set" : "on_later_start cleared");
    later_start = std::move(handler);
  }
  Autostart& autostart() override { return no_autostart; }

  Result<WindowSystem*> open_shell() override {
    calls.push_back("open_shell");
    if (!open_error.empty()) return fail(open_error);
    return &windows;
  }
  Result<Tray*> create_tray(TrayHandlers handlers) override {
    calls.push_back("create_tray");
    tray_handlers = std::move(handlers);
    if (!tray_error.empty()) return fail(tray_error);
    return &tray;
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
  std::vector<Notice> notices() const override { return found; }
  // The state the platform tells what it sees of the desktop, while it watches.
  HostState* watched = nullptr;
  std::unique_ptr<DesktopWatch> watch_desktop(HostState& state) override {
    calls.push_back("watch_desktop");
    watched = &state;
    return std::make_unique<Watch>(*this);
  }
  struct Watch final : DesktopWatch {
    explicit Watch(RecordingPlatform& platform) : platform(platform) {}
    ~Watch() override {
      platform.calls.push_back("desktop watch ends");
      platform.watched = nullptr;
    }
    RecordingPlatform& platform;
  };
  void close_tray() override { calls.push_back("close_tray"); }
  int end(int exit_code) override {
    calls.push_back("end " + std::to_string(exit_code));
    return exit_code;
  }
};

TEST(Startup, RunsTheStepsInOrderAndShowsThePetOnceTheTrayIsThere) {
  RecordingPlatform platform;
  std::ostringstream err;
  EXPECT_EQ(run_mimble(platform, err), 0);
  EXPECT_EQ(platform.calls, (Calls{"open_shell", "create_window main 362x322", "create_tray", "input_hook",
                                   "watch_desktop", "when_tray_shown", "main show_quietly",
                                   "main set_keep_above true", "run_loop", "desktop watch ends", "close_tray",
                                   "end 0"}));
  EXPECT_EQ(err.str(), "");
  ASSERT_EQ(platform.hook_running->get_future().wait_for(std::chrono::seconds(10)),
            std::future_status::ready)
      << "the listener thread runs the platform's hook";
}

TEST(Startup, ThePetWaitsForTheTrayAndStaysHiddenWhenAHotkeyHidItMeanwhile) {
  for (const bool hidden_meanwhile : {false, true}) {
    RecordingPlatform platform;
    platform.tray_shows_at_once = false;
    platform.windows.in_loop = [&platform, hidden_meanwhile] {
      EXPECT_EQ(platform.calls.back(), "run_loop") << "nothing shown before the tray";
      // What Ctrl+Alt+H does: the page's own command would do the same.
      if (hidden_meanwhile) platform.tray_handlers.on_menu(kMenuHide);
      platform.calls.clear();
      ASSERT_TRUE(platform.show_when_tray_is_seen);
      platform.show_when_tray_is_seen();
    };
    std::ostringstream err;
    EXPECT_EQ(run_mimble(platform, err), 0);
    const Calls shown{"main show_quietly", "main set_keep_above true", "desktop watch ends", "close_tray", "end 0"};
    const Calls hidden{"desktop watch ends", "close_tray", "end 0"};
    EXPECT_EQ(platform.calls, hidden_meanwhile ? hidden : shown) << hidden_meanwhile;
  }
}

TEST(Startup, TheTrayHandlersActOnTheHostState) {
  RecordingPlatform platform;
  platform.windows.in_loop = [&platform] {
    platform.calls.clear();
    platform.windows["main"].channel->pulled();  // the pet's page waits for the host's messages
    platform.tray_handlers.on_menu(kMenuLock);
    platform.tray_handlers.on_tray(TrayEvent{TrayEvent::Kind::Click, TrayButton::Left, TrayButtonState::Up});
    platform.tray_handlers.on_menu(kMenuQuit);
  };
  std::ostringstream err;
  EXPECT_EQ(run_mimble(platform, err), 0);
  EXPECT_EQ(platform.calls, (Calls{"main set_click_through true", "tray lock true",
                                   R"(main answer [{"t":"event","event":"pet-locked","payload":true}])",
                                   "create_window dashboard 980x700 beside 0,0", "end_loop 0", "desktop watch ends",
                                   "close_tray", "end 0"}));
}

TEST(Startup, WhatThePlatformSeesOfTheDesktopReachesTheStateThePagesCommand) {
  RecordingPlatform platform;
  platform.windows.in_loop = [&platform] {
    platform.calls.clear();
    ASSERT_NE(platform.watched, nullptr);
    platform.watched->set_full_screen_active(true);
    auto& pet = platform.windows["main"];
    pet.channel->posted(pet.channel->sender_key() +
                        R"({"t":"invoke","id":1,"cmd":"set_full_screen_hiding","args":{"hiding":true}})");
    platform.watched->set_session_locked(true);
    pet.channel->pulled();
  };
  std::ostringstream err;
  EXPECT_EQ(run_mimble(platform, err), 0);
  EXPECT_EQ(platform.calls,
            (Calls{"main hide",
                   R"(main answer [{"t":"result","id":1,"ok":true,"value":null},)"
                   R"({"t":"event","event":"pet-unseen","payload":true}])",
                   "desktop watch ends", "close_tray", "end 0"}));
}

TEST(Startup, ASecondStartHandsOverToTheFirstAndEndsWithZero) {
  RecordingPlatform platform;
  platform.another_copy_runs = true;
  std::ostringstream err;
  EXPECT_EQ(run_mimble(platform, err), 0);
  EXPECT_EQ(platform.copies, Calls{"hand_over"});
  EXPECT_EQ(platform.calls, Calls{"end 0"}) << "no window, tray or listener of its own";
  EXPECT_EQ(err.str(), "");
}

TEST(Startup, ALaterStartOpensTheDashboardWhileTheTrayIsThere) {
  RecordingPlatform platform;
  platform.windows.in_loop = [&platform] {
    platform.calls.clear();
    ASSERT_TRUE(platform.later_start);
    platform.later_start();  // opens the dashboard
    platform.later_start();  // brings the open one forward
  };
  std::ostringstream err;
  EXPECT_EQ(run_mimble(platform, err), 0);
  EXPECT_EQ(platform.copies, (Calls{"hand_over", "on_later_start set", "on_later_start cleared"}));
  EXPECT_EQ(platform.calls, (Calls{"create_window dashboard 980x700 beside 0,0", "dashboard unminimize", "dashboard show",
                                   "dashboard bring_to_front", "desktop watch ends", "close_tray", "end 0"}));
}

TEST(Startup, WhatThePlatformFoundWrongShowsOnTheTrayAndInThePages) {
  RecordingPlatform platform;
  platform.found = {{"settings", "Settings cannot be saved in /x.", "Make it writable."}};
  platform.windows.in_loop = [&platform] {
    EXPECT_NE(std::find(platform.calls.begin(), platform.calls.end(),
                        "tray trouble Settings cannot be saved in /x. Make it writable."),
              platform.calls.end());
    platform.calls.clear();
    auto& pet = platform.windows["main"];
    pet.channel->posted(pet.channel->sender_key() + R"({"t":"invoke","id":1,"cmd":"list_notices"})");
    pet.channel->pulled();
  };
  std::ostringstream err;
  EXPECT_EQ(run_mimble(platform, err), 0);
  const std::string list = R"([{"fix":"Make it writable.","id":"settings","text":"Settings cannot be saved in /x."}])";
  EXPECT_EQ(platform.calls[0], R"(main answer [{"t":"event","event":"notices-changed","payload":)" + list +
                                   R"(},{"t":"result","id":1,"ok":true,"value":)" + list + "}]");
}

TEST(Startup, AFailingStepEndsStartUpWithItsMessage) {
  struct Case {
    const char* failing;
    const char* message;
    Calls calls;
  };
  const Case cases[] = {
      {"open", "error while running Mimble: no display\n", {"open_shell"}},
      {"pet", "mimble: cannot create the pet window: no display\n", {"open_shell", "create_window main 362x322"}},
      {"tray",
       "mimble: setup failed: no display\n",
       {"open_shell", "create_window main 362x322", "create_tray"}},
  };
  for (const auto& c : cases) {
    RecordingPlatform platform;
    const std::string failing = c.failing;
    if (failing == "open") platform.open_error = "no display";
    if (failing == "pet") platform.windows.create_error = "no display";
    if (failing == "tray") platform.tray_error = "no display";
    std::ostringstream err;
    EXPECT_EQ(run_mimble(platform, err), EXIT_FAILURE) << c.message;
    EXPECT_EQ(err.str(), c.message);
    EXPECT_EQ(platform.calls, c.calls) << c.message;
  }
}

}  // namespace
}  // namespace mimble
