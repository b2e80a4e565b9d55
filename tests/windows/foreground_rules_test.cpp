// The foreground window against the pet, as Windows describes both: tables over what the
// shell says of the user, window frames, stacking and monitor layouts.
#include "platform/windows/foreground_rules.h"

#include <gtest/gtest.h>

#include <vector>

namespace mimble::win32 {
namespace {

const std::vector<DesktopMonitor> kTwo = {
    {{0, 0, 1920, 1080}, {0, 0, 1920, 1040}, true},
    {{1920, 0, 1280, 1024}, {1920, 0, 1280, 1024}, false},
};
const DesktopRect kPetOnFirst{1534, 694, 362, 322};
const DesktopRect kPetOnSecond{2600, 400, 362, 322};
const DesktopRect kFirst{0, 0, 1920, 1080};
const DesktopRect kSecond{1920, 0, 1280, 1024};
// A maximised window with a frame: its invisible borders reach past the monitor's edges.
const DesktopRect kMaximisedOverFirst{-8, -8, 1936, 1096};
const DesktopRect kSmall{100, 100, 800, 600};

TEST(ForegroundRules, AFullScreenProgramOnThePetsMonitorIsOneTheShellOrItsSizeSaysIs) {
  struct Case {
    const char* what;
    std::optional<Foreground> foreground;
    QUERY_USER_NOTIFICATION_STATE shell;
    DesktopRect pet;
    bool active;
  };
  const Case cases[] = {
      {"no foreground window", std::nullopt, QUNS_BUSY, kPetOnFirst, false},
      {"exactly the monitor's size, whatever the shell says", Foreground{kFirst}, QUNS_ACCEPTS_NOTIFICATIONS,
       kPetOnFirst, true},
      {"busy, and covering the monitor past its edges", Foreground{kMaximisedOverFirst}, QUNS_BUSY, kPetOnFirst, true},
      {"a maximised window the shell says nothing of", Foreground{kMaximisedOverFirst}, QUNS_ACCEPTS_NOTIFICATIONS,
       kPetOnFirst, false},
      {"busy, but this window does not cover its monitor", Foreground{kSmall}, QUNS_BUSY, kPetOnFirst, false},
      {"presentation mode with a small window", Foreground{kSmall}, QUNS_PRESENTATION_MODE, kPetOnFirst, false},
      {"presentation mode with a window over the monitor", Foreground{kMaximisedOverFirst}, QUNS_PRESENTATION_MODE,
       kPetOnFirst, true},
      {"an exclusive Direct3D program, the display's mode not yet its size", Foreground{{0, 0, 1280, 720}},
       QUNS_RUNNING_D3D_FULL_SCREEN, kPetOnFirst, true},
      {"an exclusive Direct3D program on the other monitor", Foreground{{1920, 0, 1280, 720}},
       QUNS_RUNNING_D3D_FULL_SCREEN, kPetOnFirst, false},
      {"busy on the other monitor", Foreground{kSecond}, QUNS_BUSY, kPetOnFirst, false},
      {"busy on the second monitor, where the pet is", Foreground{kSecond}, QUNS_BUSY, kPetOnSecond, true},
      {"quiet time, a window over the monitor", Foreground{kMaximisedOverFirst}, QUNS_QUIET_TIME, kPetOnFirst, false},
      {"no one signed in to ask", Foreground{kMaximisedOverFirst}, QUNS_NOT_PRESENT, kPetOnFirst, false},
      {"the foreground window is the pet", Foreground{kPetOnFirst, true}, QUNS_RUNNING_D3D_FULL_SCREEN, kPetOnFirst,
       false},
  };
  for (const Case& c : cases) EXPECT_EQ(full_screen_active(c.foreground, c.shell, c.pet, kTwo), c.active) << c.what;
  EXPECT_FALSE(full_screen_active(Foreground{kFirst}, QUNS_BUSY, kPetOnFirst, {})) << "no monitors";
}

TEST(ForegroundRules, AFullScreenProgramCoversThePetWhenItIsAboveItOrExclusive) {
  struct Case {
    const char* what;
    std::optional<Foreground> foreground;
    QUERY_USER_NOTIFICATION_STATE shell;
    DesktopRect pet;
    bool pet_shown;
    bool covered;
  };
  const Case cases[] = {
      {"a full-screen video above the pet", Foreground{kFirst, false, true}, QUNS_BUSY, kPetOnFirst, true, true},
      {"the pet kept above the video", Foreground{kFirst, false, false}, QUNS_BUSY, kPetOnFirst, true, false},
      {"above it, exactly the monitor's size, the shell saying nothing", Foreground{kFirst, false, true},
       QUNS_ACCEPTS_NOTIFICATIONS, kPetOnFirst, true, false},
      {"an exclusive Direct3D program, the pet stacked above it", Foreground{kFirst, false, false},
       QUNS_RUNNING_D3D_FULL_SCREEN, kPetOnFirst, true, true},
      {"the pet hidden", Foreground{kFirst, false, true}, QUNS_BUSY, kPetOnFirst, false, false},
      {"full screen on the other monitor", Foreground{kSecond, false, true}, QUNS_BUSY, kPetOnFirst, true, false},
      {"the pet across both monitors", Foreground{kFirst, false, true}, QUNS_BUSY, {1800, 500, 362, 322}, true,
       false},
      {"busy, above it, a small window", Foreground{kSmall, false, true}, QUNS_BUSY, {200, 200, 362, 322}, true,
       false},
      {"the foreground window is the pet", Foreground{kPetOnFirst, true, false}, QUNS_RUNNING_D3D_FULL_SCREEN,
       kPetOnFirst, true, false},
      {"no foreground window", std::nullopt, QUNS_RUNNING_D3D_FULL_SCREEN, kPetOnFirst, true, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(pet_covered(c.foreground, c.shell, c.pet, c.pet_shown, kTwo), c.covered) << c.what;
  }
}

TEST(ForegroundRules, TheShellsDesktopAndTaskbarAreNoProgramsOfTheUsers) {
  struct Case {
    const wchar_t* name;
    bool shell;
  };
  const Case cases[] = {
      {L"Progman", true},        {L"WorkerW", true},      {L"Shell_TrayWnd", true}, {L"Shell_SecondaryTrayWnd", true},
      {L"MimbleWindow", false},  {L"Chrome_WidgetWin_1", false}, {L"Progman2", false},  {L"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(shell_window_class(c.name), c.shell);
}

}  // namespace
}  // namespace mimble::win32
