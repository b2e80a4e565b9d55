#include "platform/windows/message_window.h"

namespace mimble::win32 {

HWND create_hidden_window(const wchar_t* class_name, WNDPROC proc, HWND parent) {
  WNDCLASSEXW window_class{};
  window_class.cbSize = sizeof window_class;
  window_class.lpfnWndProc = proc;
  window_class.hInstance = GetModuleHandleW(nullptr);
  window_class.lpszClassName = class_name;
  if (!RegisterClassExW(&window_class) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) return nullptr;
  const DWORD style = parent == HWND_MESSAGE ? 0 : WS_POPUP;
  return CreateWindowExW(0, class_name, L"", style, 0, 0, 0, 0, parent, nullptr, GetModuleHandleW(nullptr), nullptr);
}

}  // namespace mimble::win32
