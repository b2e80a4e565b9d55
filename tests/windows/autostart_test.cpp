// Starting at sign-in on Windows: the Run value's command for program paths, Task Manager's
// mark, and the entry written, read and removed under a key of the test's own.
#include <windows.h>

#include <gtest/gtest.h>

#include "platform/windows/handle.h"
#include "platform/windows/native_autostart.h"

namespace mimble::win32 {
namespace {

TEST(NativeAutostart, TheCommandIsTheWholePathInQuotes) {
  const std::pair<std::wstring, std::wstring> good[] = {
      {L"C:\\Program Files\\Mimble\\mimble.exe", L"\"C:\\Program Files\\Mimble\\mimble.exe\""},
      {L"C:\\Users\\Zoë & Co (1)\\AppData\\Local\\Programs\\Mimble\\mimble.exe",
       L"\"C:\\Users\\Zoë & Co (1)\\AppData\\Local\\Programs\\Mimble\\mimble.exe\""},
      {L"\\\\server\\share\\mimble.exe", L"\"\\\\server\\share\\mimble.exe\""},
  };
  for (const auto& [path, command] : good) EXPECT_EQ(run_command(path).value(), command);
  for (const std::wstring bad : {L"", L"mimble.exe", L"C:mimble.exe", L"C:\\a\"b\\mimble.exe", L"C:\\a\nb\\mimble.exe"}) {
    EXPECT_FALSE(run_command(bad).ok());
  }
}

TEST(NativeAutostart, TaskManagersMarkSaysOnWhenEven) {
  const std::pair<std::vector<unsigned char>, bool> cases[] = {
      {{}, true}, {{2, 0, 0, 0}, true}, {{6}, true}, {{3, 0, 0, 0, 1, 2, 3, 4}, false}, {{7}, false}};
  for (const auto& [mark, on] : cases) EXPECT_EQ(approved(mark), on);
}

class RunKeyTest : public testing::Test {
protected:
  void SetUp() override {
    RegDeleteTreeW(HKEY_CURRENT_USER, kRoot);
    HKEY opened = nullptr;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, kRoot, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &opened, nullptr),
              ERROR_SUCCESS);
    root_.reset(opened);
  }
  void TearDown() override {
    root_.reset();
    RegDeleteTreeW(HKEY_CURRENT_USER, kRoot);
  }
  std::wstring value(const wchar_t* key) {
    wchar_t text[512];
    DWORD bytes = sizeof text;
    if (RegGetValueW(root_.get(), key, kRunValue, RRF_RT_REG_SZ, nullptr, text, &bytes) != ERROR_SUCCESS) return L"<none>";
    return text;
  }
  static constexpr wchar_t kRoot[] = L"Software\\MimbleTests";
  KeyHandle root_;
};

TEST_F(RunKeyTest, OnWritesTheValueOffRemovesItAndTheStateIsReadEachTime) {
  NativeAutostart autostart(root_.get(), L"C:\\Users\\Ann Lee\\Programs\\Mimble\\mimble.exe");
  EXPECT_EQ(autostart.enabled().value(), false);
  ASSERT_TRUE(autostart.set_enabled(true).ok());
  EXPECT_EQ(value(kRunKey), L"\"C:\\Users\\Ann Lee\\Programs\\Mimble\\mimble.exe\"");
  EXPECT_EQ(autostart.enabled().value(), true);

  // Switched off in Task Manager: off here too, and on again clears the mark.
  HKEY approved_key = nullptr;
  ASSERT_EQ(RegCreateKeyExW(root_.get(), kStartupApprovedKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &approved_key, nullptr),
            ERROR_SUCCESS);
  const BYTE off[12] = {3};
  RegSetValueExW(approved_key, kRunValue, 0, REG_BINARY, off, sizeof off);
  RegCloseKey(approved_key);
  EXPECT_EQ(autostart.enabled().value(), false);
  ASSERT_TRUE(autostart.set_enabled(true).ok());
  EXPECT_EQ(autostart.enabled().value(), true);

  // Removed by other means.
  ASSERT_EQ(RegDeleteKeyValueW(root_.get(), kRunKey, kRunValue), ERROR_SUCCESS);
  EXPECT_EQ(autostart.enabled().value(), false);

  ASSERT_TRUE(autostart.set_enabled(true).ok());
  ASSERT_TRUE(autostart.set_enabled(false).ok());
  EXPECT_EQ(value(kRunKey), L"<none>");
  EXPECT_TRUE(autostart.set_enabled(false).ok()) << "twice off is off";
}

TEST_F(RunKeyTest, AProgramPathNoCommandCanCarryWritesNothing) {
  NativeAutostart autostart(root_.get(), L"");
  EXPECT_FALSE(autostart.set_enabled(true).ok());
  EXPECT_EQ(value(kRunKey), L"<none>");
}

}  // namespace
}  // namespace mimble::win32
