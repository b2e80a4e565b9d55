// Test helper, a program of the graphical subsystem as mimble.exe is, for the error lines of
// a program started from a console (parent_console_test.cpp):
//   console_probe write    uses the starter's console as mimble.exe does and writes the line;
//   console_probe console  makes a console of its own, starts "write" from it with no
//                          standard handles (as a console starts mimble.exe), and looks for
//                          the line in the console's text.
// What happened is the exit code (console_probe.h).
#include <windows.h>

#include <iostream>
#include <string>

#include "console_probe.h"
#include "platform/windows/parent_console.h"

namespace {

using namespace mimble::win32::probe;

DWORD write_line() {
  const bool attached = mimble::win32::use_parent_console();
  std::cerr << kLineStart;
  for (const char* c = kLineEnd; *c; ++c) std::cerr << *c;  // a character at a time
  std::cerr.flush();
  return attached ? kAttached : kSilent;
}

std::wstring console_text() {
  const HANDLE console = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                     nullptr, OPEN_EXISTING, 0, nullptr);
  if (console == INVALID_HANDLE_VALUE) return {};
  CONSOLE_SCREEN_BUFFER_INFO info{};
  std::wstring text;
  if (GetConsoleScreenBufferInfo(console, &info)) {
    std::wstring row(static_cast<std::size_t>(info.dwSize.X), L' ');
    for (SHORT y = 0; y <= info.dwCursorPosition.Y; ++y) {
      DWORD read = 0;
      ReadConsoleOutputCharacterW(console, row.data(), static_cast<DWORD>(row.size()), COORD{0, y}, &read);
      text.append(row, 0, read);
      text += L'\n';
    }
  }
  CloseHandle(console);
  return text;
}

DWORD start_from_a_console() {
  FreeConsole();  // whatever console this probe was given: the test reads one of its own
  if (!AllocConsole()) return kNoConsole;
  wchar_t self[MAX_PATH];
  GetModuleFileNameW(nullptr, self, MAX_PATH);
  std::wstring command = L"\"" + std::wstring(self) + L"\" write";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;  // all three none, as a console hands a GUI program
  PROCESS_INFORMATION child{};
  if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &child)) {
    return kNotStarted;
  }
  WaitForSingleObject(child.hProcess, 30000);
  DWORD code = kNotStarted;
  GetExitCodeProcess(child.hProcess, &code);
  CloseHandle(child.hThread);
  CloseHandle(child.hProcess);
  if (code != kAttached) return code;
  return console_text().find(kLineAsShown) != std::wstring::npos ? kShown : kNotShown;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR arguments, int) {
  const std::wstring mode(arguments);
  if (mode == L"write") return static_cast<int>(write_line());
  if (mode == L"console") return static_cast<int>(start_from_a_console());
  return kBadArguments;
}
