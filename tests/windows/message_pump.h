#pragma once
// This thread's messages handled as its message loop would, at once or until a fact holds.
#include <windows.h>

#include <functional>

namespace mimble::win32::test {

inline void pump() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

// Pumps this thread's messages until `fact` holds, or for `wait_ms` at most; whether it holds.
inline bool until(const std::function<bool()>& fact, DWORD wait_ms = 10000) {
  for (const DWORD started = GetTickCount(); !fact(); Sleep(10)) {
    if (GetTickCount() - started > wait_ms) return false;
    pump();
  }
  return true;
}

}  // namespace mimble::win32::test
