#include "core/app/host_state.h"

#include <gtest/gtest.h>

#include "core/app/app.h"
#include "testing/recording_shell.h"

namespace mimble {
namespace {

using Calls = std::vector<std::string>;
using test::RecordingShell;

TEST(HostState, StartsShownAndUnlocked) {
  RecordingShell shell;
  HostState state(shell);
  EXPECT_FALSE(state.hidden());
  EXPECT_FALSE(state.locked());
  EXPECT_TRUE(shell.calls.empty());
}

TEST(HostState, SetHiddenChangesTheWindowAndAlwaysEmits) {
  RecordingShell shell;
  HostState state(shell);
  state.set_hidden(true);
  state.set_hidden(true);
  EXPECT_TRUE(state.hidden());
  state.set_hidden(false);
  EXPECT_FALSE(state.hidden());
  EXPECT_EQ(shell.calls, (Calls{"pet_hide", "emit pet-hidden true", "pet_hide",
                                "emit pet-hidden true", "pet_show",
                                "pet_set_keep_above true", "emit pet-hidden false"}));
}

TEST(HostState, SetLockedChangesTheWindowTheCheckMarkAndAlwaysEmits) {
  RecordingShell shell;
  HostState state(shell);
  state.set_locked(true);
  EXPECT_TRUE(state.locked());
  state.set_locked(false);
  state.set_locked(false);
  EXPECT_FALSE(state.locked());
  EXPECT_EQ(shell.calls,
            (Calls{"pet_set_click_through true", "set_lock_item_checked true",
                   "emit pet-locked true", "pet_set_click_through false",
                   "set_lock_item_checked false", "emit pet-locked false",
                   "pet_set_click_through false", "set_lock_item_checked false",
                   "emit pet-locked false"}));
}

TEST(HostState, ThePetIsUnseenWhileAnyReasonHoldsAndThePagesHearOnlyTheChanges) {
  RecordingShell shell;
  HostState state(shell);
  state.set_screen_saver(true);
  state.set_session_locked(true);  // a second reason: nothing new to tell
  state.set_screen_saver(false);
  EXPECT_TRUE(state.unseen());
  state.set_session_locked(false);
  EXPECT_FALSE(state.unseen());
  state.set_covered(true);
  state.set_display_off(true);
  state.set_covered(false);
  state.set_display_off(false);
  state.set_display_off(false);
  EXPECT_EQ(shell.calls, (Calls{"emit pet-unseen true", "emit pet-unseen false", "emit pet-unseen true",
                                "emit pet-unseen false"}));
}

TEST(HostState, KeysTypedWhileTheSessionIsLockedReachNoPageAndHeldOnesAreReleasedAfter) {
  RecordingShell shell;
  HostState state(shell);
  EXPECT_TRUE(state.key_passes(0xA0, true));  // the left Shift, held into the lock
  state.set_session_locked(true);
  EXPECT_FALSE(state.key_passes('P', true));
  EXPECT_FALSE(state.key_passes('P', false));
  EXPECT_FALSE(state.key_passes(0xA0, false));
  shell.calls.clear();
  state.set_session_locked(false);
  EXPECT_EQ(shell.calls, (Calls{R"(emit pet-input {"type":"keyUp","code":"ShiftLeft"})", "emit pet-unseen false"}));
  EXPECT_TRUE(state.key_passes('Q', true));
}

TEST(HostState, ThePetStepsAsideForAFullScreenProgramOnlyWhenTheUserAsks) {
  RecordingShell shell;
  HostState state(shell);
  state.set_full_screen_active(true);   // the switch is off: it stays
  state.set_full_screen_hiding(true);   // on: it steps aside
  state.set_full_screen_active(false);  // the program leaves full screen: back
  state.set_full_screen_hiding(false);
  EXPECT_EQ(shell.calls, (Calls{"pet_set_aside false", "pet_set_aside true", "pet_set_aside false",
                                "pet_set_aside false"}));
  EXPECT_FALSE(state.hidden()) << "stepping aside is not the user's hiding";
}

TEST(HostState, TheTwoStatesAreIndependent) {
  RecordingShell shell;
  HostState state(shell);
  state.set_locked(true);
  state.set_hidden(true);
  state.set_hidden(false);
  EXPECT_TRUE(state.locked());
  EXPECT_FALSE(state.hidden());
}

TEST(OpenDashboard, CreatesTheDashboardWhenAbsent) {
  RecordingShell shell;
  HostState state(shell);
  EXPECT_TRUE(state.open_dashboard().ok());
  EXPECT_EQ(shell.calls, (Calls{"dashboard_create dashboard 980x700"}));
  ASSERT_EQ(shell.created, &kDashboardWindow);
  EXPECT_EQ(kDashboardWindow.min_size->width, 820);
  EXPECT_EQ(kDashboardWindow.min_size->height, 560);
  EXPECT_EQ(kDashboardWindow.placement, Placement::BesidePet);
  EXPECT_TRUE(kDashboardWindow.focusable);
  EXPECT_FALSE(kPetWindow.focusable) << "a press on the pet leaves the focus where the user types";

  shell.calls.clear();
  shell.create_error = "no web view";
  EXPECT_EQ(state.open_dashboard().error(), "no web view");
}

TEST(OpenDashboard, BringsAnExistingDashboardForwardAndStopsAtTheFirstError) {
  struct Case {
    const char* failing;  // which step fails, or nullptr
    Calls calls;
  };
  const Case cases[] = {
      {nullptr, {"dashboard_unminimize", "dashboard_show", "dashboard_focus"}},
      {"unminimize", {"dashboard_unminimize"}},
      {"show", {"dashboard_unminimize", "dashboard_show"}},
      {"focus", {"dashboard_unminimize", "dashboard_show", "dashboard_focus"}},
  };
  for (const auto& c : cases) {
    RecordingShell shell;
    shell.dashboard = true;
    const std::string failing = c.failing ? c.failing : "";
    if (failing == "unminimize") shell.unminimize_error = "unminimize failed";
    if (failing == "show") shell.show_error = "show failed";
    if (failing == "focus") shell.focus_error = "focus failed";
    HostState state(shell);
    const Result<> result = state.open_dashboard();
    EXPECT_EQ(result.ok(), !c.failing) << failing;
    if (c.failing) {
      EXPECT_EQ(result.error(), failing + " failed");
    }
    EXPECT_EQ(shell.calls, c.calls) << failing;
  }
}

}  // namespace
}  // namespace mimble
