#include "platform/windows/message_window.h"

#include <string>

namespace mimble::win32 {
namespace {

Failure system_error(const char* what) {
  return fail(std::string(what) + " (system error " + std::to_string(GetLastError()) + ")");
}

}  // namespace

MessageWindow::~MessageWindow() {
  if (const HWND hwnd = hwnd_) {
    detach();
    DestroyWindow(hwnd);
  }
}

Result<> MessageWindow::create_window(const WindowClass& window_class, const WindowShape& shape) {
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSEXW description{};
  description.cbSize = sizeof description;
  description.style = window_class.style;
  description.lpfnWndProc = window_proc;
  description.hInstance = instance;
  description.hIcon = window_class.icon;
  description.hIconSm = window_class.small_icon;
  description.hCursor = window_class.cursor;
  description.lpszClassName = window_class.name;
  if (!RegisterClassExW(&description) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) {
    return system_error("cannot register the window class");
  }
  const RECT& frame = shape.frame;
  const HWND hwnd = CreateWindowExW(shape.ex_style, window_class.name, shape.title, shape.style, frame.left,
                                    frame.top, frame.right - frame.left, frame.bottom - frame.top, shape.parent,
                                    nullptr, instance, nullptr);
  if (!hwnd) return system_error("cannot create the window");
  // Attached once created, as a window's owner learns of it: what the system sends while
  // CreateWindowExW runs (sizes, the first move) is its own business.
  hwnd_ = hwnd;
  SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  return {};
}

Result<> MessageWindow::create_hidden_window(const wchar_t* class_name, Reach reach) {
  WindowShape shape;
  if (reach == Reach::MessagesOnly) {
    shape.parent = HWND_MESSAGE;
  } else {
    shape.style = WS_POPUP;
  }
  return create_window(WindowClass{class_name}, shape);
}

LRESULT MessageWindow::on_message(UINT message, WPARAM wparam, LPARAM lparam) {
  return default_handling(message, wparam, lparam);
}

LRESULT MessageWindow::default_handling(UINT message, WPARAM wparam, LPARAM lparam) const {
  return DefWindowProcW(hwnd_, message, wparam, lparam);
}

void MessageWindow::detach() {
  SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
  hwnd_ = nullptr;
}

LRESULT CALLBACK MessageWindow::window_proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  auto* self = reinterpret_cast<MessageWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (!self) return DefWindowProcW(hwnd, message, wparam, lparam);
  if (message == WM_NCDESTROY) {
    // The last message of a window destroyed from outside (closed by the user, the system or
    // the window's own DefWindowProc): the object lets it go, then hears of it.
    self->detach();
    self->on_destroyed();
    return DefWindowProcW(hwnd, message, wparam, lparam);
  }
  return self->on_message(message, wparam, lparam);
}

}  // namespace mimble::win32
