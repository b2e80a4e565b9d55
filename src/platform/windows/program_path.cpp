#include "platform/windows/program_path.h"

#include <windows.h>

#include <vector>

namespace mimble::win32 {

std::wstring program_path() {
  std::vector<wchar_t> path(MAX_PATH);
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return {};
    if (length < path.size()) return std::wstring(path.data(), length);
    path.resize(path.size() * 2);  // cut short: try a larger buffer
  }
}

std::wstring program_folder() {
  const std::wstring path = program_path();
  const auto slash = path.find_last_of(L"\\/");
  return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash);
}

}  // namespace mimble::win32
