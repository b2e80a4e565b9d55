#pragma once
// Starting at sign-in on Windows (core/app/autostart.h): the value "Mimble" of the user's
// Run key, HKCU\Software\Microsoft\Windows\CurrentVersion\Run, holding the program's path in
// quotes (so a path with spaces is one program, never a program and its arguments). The
// installer's "Start Mimble when I sign in" writes the same value. Task Manager and Settings
// switch such an entry off without removing it, in the StartupApproved\Run key beside it: an
// entry switched off there counts as off, and switching it on here clears that mark.
#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/app/autostart.h"

namespace mimble::win32 {

inline constexpr wchar_t kRunKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";
inline constexpr wchar_t kStartupApprovedKey[] =
    L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\StartupApproved\\Run";
inline constexpr wchar_t kRunValue[] = L"Mimble";

// The Run value for `program`: its full path in double quotes. Fails for a path that is not
// absolute or holds a quote or a control character (no Windows path does).
Result<std::wstring> run_command(std::wstring_view program);

// Whether the StartupApproved mark (a binary value; none: not marked) leaves the entry on: its
// first byte is even for on (2) and odd for switched off (3).
bool approved(const std::vector<unsigned char>& mark);

class NativeAutostart final : public Autostart {
public:
  // The entry under `root` (the user's hive, or a test's key) starts `program`.
  NativeAutostart(HKEY root, std::wstring program) : root_(root), program_(std::move(program)) {}
  // The signed-in user's entry, starting the program now running.
  static NativeAutostart for_this_program();

  Result<bool> enabled() override;
  Result<> set_enabled(bool on) override;

private:
  HKEY root_;
  std::wstring program_;
};

}  // namespace mimble::win32
