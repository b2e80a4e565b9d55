#pragma once
// Input injected through the system (SendInput), which the low-level hooks see like real input.
#include <windows.h>

#include <vector>

namespace mimble::test {

inline INPUT key(WORD vk, bool down, WORD scan = 0, DWORD flags = 0) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = vk;
  input.ki.wScan = scan;
  input.ki.dwFlags = flags | (down ? 0 : KEYEVENTF_KEYUP);
  return input;
}

// A character typed without a key (as on-screen keyboards and text expanders type).
inline INPUT unicode(wchar_t unit, bool down) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wScan = unit;
  input.ki.dwFlags = KEYEVENTF_UNICODE | (down ? 0 : KEYEVENTF_KEYUP);
  return input;
}

inline INPUT mouse(DWORD flags, DWORD data = 0, LONG dx = 0, LONG dy = 0) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dwFlags = flags;
  input.mi.mouseData = data;
  input.mi.dx = dx;
  input.mi.dy = dy;
  return input;
}

// Sends the inputs in one call, as one uninterrupted sequence; the number the system took.
inline UINT inject(std::vector<INPUT> inputs) {
  return SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

}  // namespace mimble::test
