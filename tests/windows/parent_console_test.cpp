// Where mimble.exe's error lines go (platform/windows/parent_console.h), seen from outside:
// the console probe, a graphical program like it, started from a console, with no console and
// with its standard error redirected.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "console_probe.h"
#include "platform/windows/handle.h"

namespace mimble::win32 {
namespace {

using namespace probe;

std::wstring beside_this_program(const wchar_t* name) {
  wchar_t self[MAX_PATH];
  const DWORD length = GetModuleFileNameW(nullptr, self, MAX_PATH);
  std::wstring path(self, length);
  return path.substr(0, path.find_last_of(L"\\/") + 1) + name;
}

std::string file_text(const std::wstring& path) {
  const Handle<HANDLE, CloseHandle> file(
      CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  std::string text;
  char chunk[4096];
  DWORD read = 0;
  while (file.get() != INVALID_HANDLE_VALUE && ReadFile(file.get(), chunk, sizeof chunk, &read, nullptr) && read > 0) {
    text.append(chunk, read);
  }
  return text;
}

// The probe's exit code; `error` is its standard error (none: it has none).
DWORD run_probe(const wchar_t* mode, DWORD flags, HANDLE error = nullptr) {
  std::wstring command = L"\"" + beside_this_program(L"console_probe.exe") + L"\" " + mode;
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdError = error;
  PROCESS_INFORMATION child{};
  if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, error != nullptr, flags, nullptr, nullptr, &startup,
                      &child)) {
    ADD_FAILURE() << "the probe did not start (system error " << GetLastError() << ")";
    return 0;
  }
  const Handle<HANDLE, CloseHandle> process(child.hProcess), thread(child.hThread);
  EXPECT_EQ(WaitForSingleObject(child.hProcess, 60000), WAIT_OBJECT_0) << "the probe did not end";
  DWORD code = 0;
  GetExitCodeProcess(child.hProcess, &code);
  return code;
}

TEST(ParentConsole, AProgramStartedFromAConsoleWritesItsErrorsThere) {
  EXPECT_EQ(run_probe(L"console", 0), kShown) << "a console's child with no standard error: the line, whole, in the console";
}

TEST(ParentConsole, WithoutAConsoleTheProgramStaysSilent) {
  EXPECT_EQ(run_probe(L"write", DETACHED_PROCESS), kSilent) << "started from no console: nothing attached, no crash";
}

TEST(ParentConsole, ARedirectedStandardErrorStaysWhereItWasSent) {
  wchar_t folder[MAX_PATH];
  ASSERT_NE(GetTempPathW(MAX_PATH, folder), 0u);
  const std::wstring path = std::wstring(folder) + L"mimble-console-probe.txt";
  {
    SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
    const Handle<HANDLE, CloseHandle> file(CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherited,
                                                       CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    ASSERT_NE(file.get(), INVALID_HANDLE_VALUE);
    EXPECT_EQ(run_probe(L"write", 0, file.get()), kSilent) << "its own standard error kept";
  }
  // The C runtime writes standard error as text: its new line is CR LF.
  std::string end(kLineEnd);
  end.pop_back();
  EXPECT_EQ(file_text(path), kLineStart + end + "\r\n") << "the line, whole, in the file";
  DeleteFileW(path.c_str());
}

}  // namespace
}  // namespace mimble::win32
