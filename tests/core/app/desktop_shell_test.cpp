// The shell over the platform's windows: the host's operations on them, each page's channel,
// events to every page, and the end of the event loop.
#include "core/app/desktop_shell.h"

#include <gtest/gtest.h>

#include <thread>

#include "core/app/app.h"
#include "core/app/reload_budget.h"
#include "core/bridge/protocol.h"
#include "testing/recording_windows.h"

namespace mimble {
namespace {

using test::Calls;
using test::RecordingWindow;
using test::RecordingWindowSystem;

struct DesktopShellTest : ::testing::Test {
  Calls calls;
  RecordingWindowSystem system{calls};
  DesktopShell shell{system};
  HostState state{shell};

  void SetUp() override {
    shell.serve(state);
    ASSERT_TRUE(shell.create_pet().ok());
    calls.clear();
  }
  // What the page of `label` posts through its bridge.
  void post(std::string_view label, const std::string& message) {
    auto& made = system[label];
    made.channel->posted(made.channel->sender_key() + message);
  }
  void pull(std::string_view label) { system[label].channel->pulled(); }
};

TEST_F(DesktopShellTest, EachPageGetsABridgeOfItsOwnWithASecretKey) {
  ASSERT_TRUE(shell.dashboard_create(kDashboardWindow).ok());
  const auto& pet = system["main"];
  const auto& dashboard = system["dashboard"];
  EXPECT_EQ(pet.channel->sender_key().size(), 32u);
  EXPECT_NE(pet.channel->sender_key(), dashboard.channel->sender_key());
  EXPECT_NE(pet.script.find("const LABEL = \"main\";"), std::string::npos);
  EXPECT_NE(pet.script.find("const KEY = \"" + pet.channel->sender_key() + "\";"), std::string::npos);
  EXPECT_NE(dashboard.script.find("const LABEL = \"dashboard\";"), std::string::npos);
}

TEST_F(DesktopShellTest, APagesCallsAreAnsweredToItAloneAndItsWindowCommandsReachItsOwnWindow) {
  ASSERT_TRUE(shell.dashboard_create(kDashboardWindow).ok());
  pull("main");
  pull("dashboard");
  calls.clear();
  post("dashboard", R"({"t":"invoke","id":4,"cmd":"window_set_size","args":{"width":400,"height":300}})");
  post("main", R"({"t":"invoke","id":5,"cmd":"set_locked","args":{"locked":true}})");
  // Only the bridge knows the key: anything else is dropped unanswered.
  system["main"].channel->posted(R"({"t":"invoke","id":6,"cmd":"is_hidden"})");
  pull("main");
  EXPECT_EQ(calls, (Calls{"dashboard set_size 400x300 about 0,0",
                          R"(dashboard answer [{"t":"result","id":4,"ok":true,"value":null}])",
                          "main set_click_through true",
                          R"(main answer [{"t":"event","event":"pet-locked","payload":true}])",
                          R"(main answer [{"t":"result","id":5,"ok":true,"value":null}])"}));
  EXPECT_TRUE(state.locked());
}

TEST_F(DesktopShellTest, TheDashboardOpensBesideThePetWhereverItWasPut) {
  system["main"].window->move_to({2100, 640}, 1);
  calls.clear();
  ASSERT_TRUE(shell.dashboard_create(kDashboardWindow).ok());
  EXPECT_EQ(calls.front(), "create_window dashboard 980x700 beside 2100,640");
}

TEST_F(DesktopShellTest, ThePetPagePlacesShapesAndClosesItsOwnWindow) {
  pull("main");
  calls.clear();
  post("main", R"({"t":"invoke","id":1,"cmd":"window_set_size","args":{"width":543,"height":483,"anchor":{"x":0.5,"y":1}}})");
  post("main", R"({"t":"invoke","id":2,"cmd":"window_set_position","args":{"x":-1200,"y":300}})");
  post("main", R"({"t":"invoke","id":3,"cmd":"window_set_input_region","args":{"rects":[{"x":10,"y":20,"width":30.5,"height":40}]}})");
  post("main", R"({"t":"invoke","id":4,"cmd":"window_close"})");
  std::erase_if(calls, [](const std::string& call) { return call.starts_with("main answer"); });
  EXPECT_EQ(calls, (Calls{"main set_size 543x483 about 0.5,1", "main set_position -1200,300",
                          "main set_input_region 10,20,30.5x40", "main close"}));
}

TEST_F(DesktopShellTest, ThePetStepsAsideWithoutUndoingTheUsersHidingOrShowing) {
  shell.pet_show();
  shell.pet_set_aside(true);   // a full-screen program: out of its way
  shell.pet_show();            // shown by the user meanwhile: still aside
  shell.pet_set_aside(false);  // back, above the others again
  shell.pet_hide();
  shell.pet_set_aside(true);   // hidden by the user: nothing to do either way
  shell.pet_set_aside(false);
  system.queue.run_all();
  EXPECT_EQ(calls, (Calls{"main show_quietly", "main hide", "main show_quietly", "main set_keep_above true",
                          "main hide"}));
}

TEST_F(DesktopShellTest, EventsReachEveryOpenPageAndPointerMovesArePaced) {
  ASSERT_TRUE(shell.dashboard_create(kDashboardWindow).ok());
  post("main", R"({"t":"emit","event":"settings-changed","payload":{"animal":"dog"}})");
  shell.emit_pointer_move(R"({"type":"move","x":1,"y":2})");
  shell.emit_pointer_move(R"({"type":"move","x":3,"y":4})");  // the older one is stale now
  calls.clear();
  pull("main");
  pull("dashboard");
  const std::string batch =
      R"([{"t":"event","event":"settings-changed","payload":{"animal":"dog"}},)"
      R"({"t":"event","event":"pet-input","payload":{"type":"move","x":3,"y":4}}])";
  EXPECT_EQ(calls, (Calls{"main answer " + batch, "dashboard answer " + batch}));

  // The next move within 16 ms waits for its time.
  calls.clear();
  pull("main");
  shell.emit_pointer_move(R"({"type":"move","x":5,"y":6})");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_TRUE(calls[0].starts_with("main wake_after ")) << calls[0];

  // A closed window's page gets nothing more.
  system["dashboard"].window->destroy();
  calls.clear();
  shell.emit("pet-demo", R"("wave")");
  EXPECT_EQ(calls, Calls{R"(main answer [{"t":"event","event":"pet-demo","payload":"wave"}])"});
}

TEST_F(DesktopShellTest, OperationsFromOtherThreadsRunOnTheUiThreadInOrder) {
  std::thread([this] {
    shell.pet_hide();
    shell.pet_show();
    shell.pet_set_keep_above(false);
    shell.pet_set_click_through(true);
  }).join();
  EXPECT_EQ(calls, Calls{}) << "nothing runs off the UI thread";
  system.queue.run_all();
  EXPECT_EQ(calls, (Calls{"main hide", "main show_quietly", "main set_keep_above false",
                          "main set_click_through true"}));
}

TEST_F(DesktopShellTest, TheDashboardIsCreatedOnceAndBroughtBackStepByStep) {
  EXPECT_FALSE(shell.dashboard_exists());
  EXPECT_EQ(shell.dashboard_unminimize().error(), "the dashboard is not open");
  ASSERT_TRUE(shell.dashboard_create(kDashboardWindow).ok());
  EXPECT_TRUE(shell.dashboard_exists());
  EXPECT_EQ(shell.dashboard_create(kDashboardWindow).error(), "a window labelled dashboard exists");
  calls.clear();
  EXPECT_TRUE(state.open_dashboard().ok());
  system["dashboard"].window->failing = "show";
  system["dashboard"].window->error = "no show";
  EXPECT_EQ(state.open_dashboard().error(), "no show");
  EXPECT_EQ(calls, (Calls{"dashboard unminimize", "dashboard show", "dashboard bring_to_front",
                          "dashboard unminimize", "dashboard show"}));
}

TEST_F(DesktopShellTest, AClosedWindowIsDroppedLaterAndTheLastOneEndsTheLoop) {
  system.in_loop = [this] {
    ASSERT_TRUE(state.open_dashboard().ok());
    RecordingWindow* first = system["dashboard"].window;
    first->destroy();
    EXPECT_FALSE(shell.dashboard_exists());
    ASSERT_TRUE(state.open_dashboard().ok()) << "a new one while the old one waits to be dropped";
    EXPECT_NE(system["dashboard"].window, first);
    system["dashboard"].window->destroy();
    calls.clear();
    shell.pet_hide();
    EXPECT_EQ(calls, Calls{"main hide"}) << "the pet is still there";
    calls.clear();
    system["main"].window->destroy();
    shell.pet_hide();  // the pet is gone: nothing to hide
  };
  EXPECT_EQ(shell.run(), 0);
  EXPECT_EQ(calls, Calls{"end_loop 0"});
}

TEST_F(DesktopShellTest, QuitEndsTheLoopWithItsCode) {
  system.in_loop = [this] { shell.quit(3); };
  EXPECT_EQ(shell.run(), 3);
  EXPECT_EQ(calls, (Calls{"run_loop", "end_loop 3"}));
}

TEST_F(DesktopShellTest, AMovedWindowTellsItsPageWhereItIsOnlyWhenThatChanged) {
  pull("main");
  calls.clear();
  RecordingWindow& pet = *system["main"].window;
  pet.move_to({-1280, 40}, 1.5);
  pull("main");
  pet.move_to({-1280, 40}, 1.5);  // the same place: nothing to tell
  pet.move_to({-1280, 40}, 2);
  pull("main");
  pet.move_to({-1280, 40}, 2, "1280x800+0+0*,1280x1024+1280+0");  // a monitor plugged in
  EXPECT_EQ(calls, (Calls{R"(main answer [{"t":"event","event":"window-moved","payload":{"x":-1280,"y":40,"scale":1.5,"monitors":"1280x800+0+0*"}}])",
                          R"(main answer [{"t":"event","event":"window-moved","payload":{"x":-1280,"y":40,"scale":2.0,"monitors":"1280x800+0+0*"}}])",
                          R"(main answer [{"t":"event","event":"window-moved","payload":{"x":-1280,"y":40,"scale":2.0,"monitors":"1280x800+0+0*,1280x1024+1280+0"}}])"}));
}

TEST_F(DesktopShellTest, APageThatKeepsCrashingIsReportedOnTheTray) {
  struct Tray final : mimble::Tray {
    std::vector<std::string> troubles;
    void set_checked(std::string_view, bool) override {}
    void set_trouble(std::string text) override { troubles.push_back(std::move(text)); }
  } tray;
  shell.set_tray(&tray);
  for (int reload = 1; reload <= ReloadBudget::kReloads; ++reload) {
    EXPECT_TRUE(system["main"].events->page_failed()) << "reload " << reload;
  }
  EXPECT_TRUE(tray.troubles.empty());
  testing::internal::CaptureStderr();
  EXPECT_FALSE(system["main"].events->page_failed());
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "mimble: the web process of the main window keeps crashing; its page is no longer reloaded\n");
  EXPECT_EQ(tray.troubles, std::vector<std::string>{"The pet page stopped working; restart Mimble to bring it back."});
}

}  // namespace
}  // namespace mimble
