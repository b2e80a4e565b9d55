// What a change of the display's power setting says: off, on, dimmed (on), and nothing for
// another setting or data of another shape.
#include "platform/windows/display_status.h"

#include <gtest/gtest.h>

#include "power_setting_change.h"

namespace mimble::win32 {
namespace {

using test::PowerSettingChange;

TEST(DisplayStatus, OffOnlyWhenTheSessionsDisplayIsSaidToBeOff) {
  struct Case {
    const char* what;
    PowerSettingChange change;
    std::optional<bool> off;
  };
  const Case cases[] = {
      {"off", {GUID_SESSION_DISPLAY_STATUS, sizeof(DWORD), 0}, true},
      {"on", {GUID_SESSION_DISPLAY_STATUS, sizeof(DWORD), 1}, false},
      {"dimmed: still seen", {GUID_SESSION_DISPLAY_STATUS, sizeof(DWORD), 2}, false},
      {"a value the setting does not have", {GUID_SESSION_DISPLAY_STATUS, sizeof(DWORD), 3}, std::nullopt},
      {"the console's display, not this session's", {GUID_CONSOLE_DISPLAY_STATE, sizeof(DWORD), 0}, std::nullopt},
      {"another setting", {GUID_ACDC_POWER_SOURCE, sizeof(DWORD), 0}, std::nullopt},
      {"one byte of data", {GUID_SESSION_DISPLAY_STATUS, 1, 0}, std::nullopt},
      {"eight bytes of data", {GUID_SESSION_DISPLAY_STATUS, 2 * sizeof(DWORD), 0}, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(display_off(c.change.setting()), c.off) << c.what;
}

}  // namespace
}  // namespace mimble::win32
