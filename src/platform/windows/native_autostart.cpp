#include "platform/windows/native_autostart.h"

#include <windows.h>

#include "platform/windows/handle.h"
#include "platform/windows/program_path.h"
#include "platform/windows/text.h"

namespace mimble::win32 {
namespace {

Failure registry_error(const char* what, LSTATUS status) {
  return fail(std::string(what) + " (system error " + std::to_string(status) + ")");
}

bool absolute(std::wstring_view path) {
  const bool drive = path.size() >= 3 && path[1] == L':' && (path[2] == L'\\' || path[2] == L'/');
  const bool share = path.size() >= 3 && path[0] == L'\\' && path[1] == L'\\';
  return drive || share;
}

}  // namespace

Result<std::wstring> run_command(std::wstring_view program) {
  if (!absolute(program)) return fail("the program's path is not absolute");
  for (const wchar_t c : program) {
    if (c == L'"') return fail("the program's path holds a quote");
    if (c < 0x20) return fail("the program's path holds a control character");
  }
  return L"\"" + std::wstring(program) + L"\"";
}

bool approved(const std::vector<unsigned char>& mark) { return mark.empty() || mark[0] % 2 == 0; }

NativeAutostart NativeAutostart::for_this_program() { return NativeAutostart(HKEY_CURRENT_USER, program_path()); }

Result<bool> NativeAutostart::enabled() {
  DWORD bytes = 0;
  LSTATUS status = RegGetValueW(root_, kRunKey, kRunValue, RRF_RT_REG_SZ | RRF_RT_REG_EXPAND_SZ | RRF_NOEXPAND,
                                nullptr, nullptr, &bytes);
  if (status == ERROR_FILE_NOT_FOUND) return false;
  if (status != ERROR_SUCCESS) return registry_error("cannot read the Run entry", status);
  if (bytes <= sizeof(wchar_t)) return false;  // an empty command starts nothing

  std::vector<unsigned char> mark(64);
  DWORD mark_bytes = static_cast<DWORD>(mark.size());
  status = RegGetValueW(root_, kStartupApprovedKey, kRunValue, RRF_RT_REG_BINARY, nullptr, mark.data(), &mark_bytes);
  if (status == ERROR_FILE_NOT_FOUND) return true;
  if (status != ERROR_SUCCESS && status != ERROR_MORE_DATA) return true;  // unreadable: not marked off
  mark.resize(status == ERROR_SUCCESS ? mark_bytes : mark.size());
  return approved(mark);
}

Result<> NativeAutostart::set_enabled(bool on) {
  // Any mark of Task Manager's goes: on is on, and off is the entry's absence.
  const LSTATUS unmarked = RegDeleteKeyValueW(root_, kStartupApprovedKey, kRunValue);
  if (unmarked != ERROR_SUCCESS && unmarked != ERROR_FILE_NOT_FOUND) {
    return registry_error("cannot clear the entry's mark in StartupApproved", unmarked);
  }
  if (!on) {
    const LSTATUS removed = RegDeleteKeyValueW(root_, kRunKey, kRunValue);
    if (removed != ERROR_SUCCESS && removed != ERROR_FILE_NOT_FOUND) {
      return registry_error("cannot remove the Run entry", removed);
    }
    return {};
  }
  const auto command = run_command(program_);
  if (!command) return fail("cannot start " + narrow(program_) + " at sign-in: " + command.error());
  HKEY opened = nullptr;
  if (const LSTATUS made = RegCreateKeyExW(root_, kRunKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &opened, nullptr);
      made != ERROR_SUCCESS) {
    return registry_error("cannot open the Run key", made);
  }
  const KeyHandle key(opened);
  const auto bytes = static_cast<DWORD>((command->size() + 1) * sizeof(wchar_t));
  if (const LSTATUS set = RegSetValueExW(key.get(), kRunValue, 0, REG_SZ,
                                         reinterpret_cast<const BYTE*>(command->c_str()), bytes);
      set != ERROR_SUCCESS) {
    return registry_error("cannot write the Run entry", set);
  }
  return {};
}

}  // namespace mimble::win32
