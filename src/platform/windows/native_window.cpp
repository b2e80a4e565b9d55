#include "platform/windows/native_window.h"

#include <dwmapi.h>
#include <shellscalingapi.h>
#include <windowsx.h>

#include <utility>

#include "platform/windows/app_icon.h"
#include "platform/windows/placement.h"
#include "platform/windows/text.h"
#include "platform/windows/window_style.h"

namespace mimble::windows_shell {
namespace {

constexpr wchar_t kClassName[] = L"MimbleWindow";

bool register_class() {
  static const bool registered = [] {
    WNDCLASSEXW window_class{};
    window_class.cbSize = sizeof window_class;
    window_class.style = CS_HREDRAW | CS_VREDRAW;
    window_class.lpfnWndProc = DefWindowProcW;  // replaced per window once it is created
    window_class.hInstance = GetModuleHandleW(nullptr);
    window_class.hIcon = app_icon_large();
    window_class.hIconSm = app_icon_small();
    window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    window_class.lpszClassName = kClassName;
    return RegisterClassExW(&window_class) != 0;
  }();
  return registered;
}

Failure last_error(const char* what) {
  return fail(std::string(what) + " (system error " + std::to_string(GetLastError()) + ")");
}

// The monitor the user is looking at: the one with the pointer.
HMONITOR monitor_with_cursor() {
  POINT cursor{};
  GetCursorPos(&cursor);
  return MonitorFromPoint(cursor, MONITOR_DEFAULTTOPRIMARY);
}

UINT monitor_dpi(HMONITOR monitor) {
  UINT x = kBaseDpi, y = kBaseDpi;
  if (FAILED(GetDpiForMonitor(monitor, MDT_EFFECTIVE_DPI, &x, &y))) return kBaseDpi;
  return x;
}

}  // namespace

NativeWindow::NativeWindow(const WindowConfig& config, WindowEvents& events, Hooks hooks)
    : transparent_(config.transparent), min_size_(config.min_size), events_(&events), hooks_(std::move(hooks)) {}

Result<std::unique_ptr<NativeWindow>> NativeWindow::create(const WindowConfig& config, WindowEvents& events,
                                                           Hooks hooks) {
  if (!register_class()) return last_error("cannot register the window class");
  std::unique_ptr<NativeWindow> window(new NativeWindow(config, events, std::move(hooks)));
  const WindowStyles styles = window_styles(config);

  // The size (and, centred, the place) on the monitor the window will open on.
  const HMONITOR monitor = config.centred ? monitor_with_cursor() : MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY);
  const UINT dpi = monitor_dpi(monitor);
  RECT frame{0, 0, to_physical(config.width, dpi), to_physical(config.height, dpi)};
  AdjustWindowRectExForDpi(&frame, styles.style, FALSE, styles.ex_style, dpi);
  const SIZE size{frame.right - frame.left, frame.bottom - frame.top};
  int x = CW_USEDEFAULT, y = CW_USEDEFAULT;
  if (config.centred) {
    MONITORINFO info{};
    info.cbSize = sizeof info;
    GetMonitorInfoW(monitor, &info);
    const RECT placed = centred_in(info.rcWork, size);
    x = placed.left;
    y = placed.top;
  }

  const std::wstring title = widen(config.title);
  HWND hwnd = CreateWindowExW(styles.ex_style, kClassName, title.c_str(), styles.style, x, y,
                              size.cx, size.cy, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  if (!hwnd) return last_error("cannot create the window");
  window->hwnd_ = hwnd;
  SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(window.get()));
  SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(window_proc));

  if (config.transparent) {
    // Layered at full opacity: drawn as usual, ready for click-through. The empty blur
    // region lets the desktop show wherever the web view draws nothing.
    SetLayeredWindowAttributes(hwnd, 0, 255, LWA_ALPHA);
    DWM_BLURBEHIND blur{};
    blur.dwFlags = DWM_BB_ENABLE | DWM_BB_BLURREGION;
    blur.fEnable = TRUE;
    blur.hRgnBlur = CreateRectRgn(0, 0, -1, -1);
    DwmEnableBlurBehindWindow(hwnd, &blur);
    if (blur.hRgnBlur) DeleteObject(blur.hRgnBlur);
  }
  // The system placed the window: match its monitor's scale if that differs.
  if (const UINT actual = window->dpi(); actual != dpi) {
    const SIZE outer = window->outer_size(to_physical(config.width, actual), to_physical(config.height, actual), actual);
    SetWindowPos(hwnd, nullptr, 0, 0, outer.cx, outer.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  if (config.visible) {
    ShowWindow(hwnd, config.focused ? SW_SHOW : SW_SHOWNOACTIVATE);
    if (config.focused) SetForegroundWindow(hwnd);
  }
  return window;
}

NativeWindow::~NativeWindow() {
  if (hwnd_) {
    events_ = nullptr;
    hooks_ = {};
    SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
    DestroyWindow(hwnd_);
  }
}

UINT NativeWindow::dpi() const {
  const UINT dpi = hwnd_ ? GetDpiForWindow(hwnd_) : 0;
  return dpi ? dpi : kBaseDpi;
}

SIZE NativeWindow::outer_size(int inner_width, int inner_height, UINT dpi) const {
  RECT frame{0, 0, inner_width, inner_height};
  AdjustWindowRectExForDpi(&frame, static_cast<DWORD>(GetWindowLongPtrW(hwnd_, GWL_STYLE)), FALSE,
                           static_cast<DWORD>(GetWindowLongPtrW(hwnd_, GWL_EXSTYLE)), dpi);
  return SIZE{frame.right - frame.left, frame.bottom - frame.top};
}

void NativeWindow::show_quietly() {
  if (hwnd_) ShowWindow(hwnd_, SW_SHOWNOACTIVATE);
}

void NativeWindow::hide() {
  if (hwnd_) ShowWindow(hwnd_, SW_HIDE);
}

void NativeWindow::set_keep_above(bool on) {
  if (!hwnd_) return;
  SetWindowPos(hwnd_, on ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void NativeWindow::set_click_through(bool on) {
  if (!hwnd_) return;
  const auto ex_style = static_cast<DWORD>(GetWindowLongPtrW(hwnd_, GWL_EXSTYLE));
  const DWORD updated = click_through_style(ex_style, on, transparent_);
  if (updated == ex_style) return;
  SetWindowLongPtrW(hwnd_, GWL_EXSTYLE, static_cast<LONG_PTR>(updated));
  // A window that just became layered is drawn only once it has its attributes.
  if ((updated & WS_EX_LAYERED) && !(ex_style & WS_EX_LAYERED)) {
    SetLayeredWindowAttributes(hwnd_, 0, 255, LWA_ALPHA);
  }
}

Result<> NativeWindow::unminimize() {
  if (!hwnd_) return fail("the window is closed");
  if (IsIconic(hwnd_)) ShowWindow(hwnd_, SW_RESTORE);
  return {};
}

Result<> NativeWindow::show() {
  if (!hwnd_) return fail("the window is closed");
  ShowWindow(hwnd_, SW_SHOW);
  return {};
}

Result<> NativeWindow::bring_to_front() {
  if (!hwnd_) return fail("the window is closed");
  // The system may refuse the foreground to a program the user is not using; the window
  // then flashes in the taskbar instead, which is the system's way of asking for attention.
  BringWindowToTop(hwnd_);
  SetForegroundWindow(hwnd_);
  return {};
}

void NativeWindow::set_size(WindowSize size) {
  if (!hwnd_) return;
  const UINT dpi = this->dpi();
  const SIZE outer = outer_size(to_physical(size.width, dpi), to_physical(size.height, dpi), dpi);
  SetWindowPos(hwnd_, nullptr, 0, 0, outer.cx, outer.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void NativeWindow::start_drag() {
  if (!hwnd_ || !(GetAsyncKeyState(VK_LBUTTON) & 0x8000)) return;  // no press in progress
  // The system's own move loop, as if the press had been on a title bar.
  POINT cursor{};
  GetCursorPos(&cursor);
  ReleaseCapture();
  PostMessageW(hwnd_, WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(cursor.x, cursor.y));
}

PhysicalPosition NativeWindow::outer_position() {
  RECT rect{};
  if (hwnd_) GetWindowRect(hwnd_, &rect);
  return {rect.left, rect.top};
}

double NativeWindow::scale_factor() { return static_cast<double>(dpi()) / kBaseDpi; }

LRESULT CALLBACK NativeWindow::window_proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  auto* self = reinterpret_cast<NativeWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (!self) return DefWindowProcW(hwnd, message, wparam, lparam);
  return self->handle(message, wparam, lparam);
}

LRESULT NativeWindow::handle(UINT message, WPARAM wparam, LPARAM lparam) {
  const HWND hwnd = hwnd_;
  switch (message) {
    case WM_GETMINMAXINFO:
      if (min_size_) {
        const UINT dpi = this->dpi();
        const SIZE outer = outer_size(to_physical(min_size_->width, dpi), to_physical(min_size_->height, dpi), dpi);
        auto* info = reinterpret_cast<MINMAXINFO*>(lparam);
        info->ptMinTrackSize = POINT{outer.cx, outer.cy};
        return 0;
      }
      break;
    case WM_DPICHANGED: {
      // Keep the logical size on the new monitor: the system suggests the rectangle.
      const auto* suggested = reinterpret_cast<const RECT*>(lparam);
      SetWindowPos(hwnd, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                   suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
      return 0;
    }
    case WM_SIZE:
      if (hooks_.on_resized) {
        RECT client{};
        GetClientRect(hwnd, &client);
        hooks_.on_resized(client);
      }
      break;
    case WM_MOVE:
      if (events_) events_->moved(outer_position(), scale_factor());
      break;
    case WM_SETFOCUS:
      if (hooks_.on_focused) hooks_.on_focused();
      break;
    case WM_ERASEBKGND:
      // A transparent window shows only what its web view draws.
      if (transparent_) return 1;
      break;
    case WM_NCDESTROY: {
      SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
      hwnd_ = nullptr;
      hooks_ = {};
      if (auto* events = std::exchange(events_, nullptr)) events->closed();
      return DefWindowProcW(hwnd, message, wparam, lparam);
    }
  }
  return DefWindowProcW(hwnd, message, wparam, lparam);
}

}  // namespace mimble::windows_shell
