#include "platform/windows/native_window.h"

#include <dwmapi.h>

#include <utility>

#include "platform/windows/app_icon.h"
#include "platform/windows/desktop_monitors.h"
#include "platform/windows/handle.h"
#include "platform/windows/input_region.h"
#include "platform/windows/placement.h"
#include "platform/windows/text.h"
#include "platform/windows/window_style.h"

namespace mimble::win32 {
namespace {

constexpr wchar_t kClassName[] = L"MimbleWindow";

// What the frame of a window of these styles adds to its inner size at `dpi`.
SIZE frame_around(DWORD style, DWORD ex_style, UINT dpi) {
  RECT frame{0, 0, 0, 0};
  AdjustWindowRectExForDpi(&frame, style, FALSE, ex_style, dpi);
  return {frame.right - frame.left, frame.bottom - frame.top};
}

}  // namespace

NativeWindow::NativeWindow(const WindowConfig& config, WindowEvents& events, Hooks hooks)
    : transparent_(config.transparent),
      focusable_(config.focusable),
      stays_on_screen_(config.placement == Placement::PetCorner),
      min_size_(config.min_size),
      events_(&events),
      hooks_(std::move(hooks)) {}

Result<std::unique_ptr<NativeWindow>> NativeWindow::create(const WindowConfig& config, WindowEvents& events,
                                                           std::optional<PhysicalRect> pet, Hooks hooks) {
  std::unique_ptr<NativeWindow> window(new NativeWindow(config, events, std::move(hooks)));
  const WindowStyles styles = window_styles(config);

  // Sized at the scale of the monitor it opens on, to fit that monitor's work area framed,
  // and placed there from the start: the system places nothing.
  const auto monitors = desktop_monitors();
  std::optional<DesktopRect> owner;
  if (pet) owner = DesktopRect{pet->x, pet->y, pet->width, pet->height};
  const auto home = opening_monitor(config.placement, owner, monitors);
  const UINT dpi = home ? monitor_dpi(monitors[*home].geometry) : kBaseDpi;
  const SIZE frame = frame_around(styles.style, styles.ex_style, dpi);
  SIZE inner{to_physical(config.width, dpi), to_physical(config.height, dpi)};
  if (home) inner = fitted_inner(inner, frame, monitors[*home].work_area);
  SIZE least = inner;
  if (config.min_size) {
    least = {std::min(inner.cx, static_cast<LONG>(to_physical(config.min_size->width, dpi))),
             std::min(inner.cy, static_cast<LONG>(to_physical(config.min_size->height, dpi)))};
  }
  const DesktopRect at = opening_frame(config.placement, inner.cx + frame.cx, inner.cy + frame.cy,
                                       least.cx + frame.cx, least.cy + frame.cy, owner, monitors);

  const std::wstring title = widen(config.title);
  const WindowClass window_class{kClassName, CS_HREDRAW | CS_VREDRAW, app_icon_large(), app_icon_small(),
                                 LoadCursorW(nullptr, IDC_ARROW)};
  const WindowShape shape{styles.ex_style, styles.style, title.c_str(), win32_rect(at)};
  if (auto created = window->create_window(window_class, shape); !created) return created.failure();
  const HWND hwnd = window->hwnd();

  if (config.transparent) {
    // Layered at full opacity: drawn as usual, ready for click-through. The empty blur
    // region lets the desktop show wherever the web view draws nothing.
    SetLayeredWindowAttributes(hwnd, 0, 255, LWA_ALPHA);
    const RegionHandle nothing(CreateRectRgn(0, 0, -1, -1));
    DWM_BLURBEHIND blur{};
    blur.dwFlags = DWM_BB_ENABLE | DWM_BB_BLURREGION;
    blur.fEnable = TRUE;
    blur.hRgnBlur = nothing.get();
    DwmEnableBlurBehindWindow(hwnd, &blur);
  }
  if (config.visible) {
    const bool takes_focus = config.focused && config.focusable;
    ShowWindow(hwnd, takes_focus ? SW_SHOW : SW_SHOWNOACTIVATE);
    if (takes_focus) SetForegroundWindow(hwnd);
  }
  return window;
}

NativeWindow::~NativeWindow() {
  // Destroyed by its owner: nothing to tell anyone (MessageWindow destroys the window).
  events_ = nullptr;
  hooks_ = {};
}

UINT NativeWindow::dpi() const {
  const UINT dpi = hwnd() ? GetDpiForWindow(hwnd()) : 0;
  return dpi ? dpi : kBaseDpi;
}

SIZE NativeWindow::frame_size(UINT dpi) const {
  return frame_around(static_cast<DWORD>(GetWindowLongPtrW(hwnd(), GWL_STYLE)),
                      static_cast<DWORD>(GetWindowLongPtrW(hwnd(), GWL_EXSTYLE)), dpi);
}

SIZE NativeWindow::outer_size(int inner_width, int inner_height, UINT dpi) const {
  const SIZE frame = frame_size(dpi);
  return SIZE{inner_width + frame.cx, inner_height + frame.cy};
}

DesktopRect NativeWindow::frame() const {
  RECT rect{};
  if (hwnd()) GetWindowRect(hwnd(), &rect);
  return desktop_rect(rect);
}

void NativeWindow::move_frame_to(const DesktopRect& frame) {
  SetWindowPos(hwnd(), nullptr, static_cast<int>(frame.x), static_cast<int>(frame.y), static_cast<int>(frame.width),
               static_cast<int>(frame.height), SWP_NOZORDER | SWP_NOACTIVATE);
}

void NativeWindow::keep_on_screen() {
  if (!hwnd() || !stays_on_screen_) return;
  const DesktopRect now = frame();
  const DesktopRect kept = kept_on_screen(now, desktop_monitors());
  if (!(kept == now)) move_frame_to(kept);
}

void NativeWindow::show_quietly() {
  if (hwnd()) ShowWindow(hwnd(), SW_SHOWNOACTIVATE);
}

void NativeWindow::hide() {
  if (hwnd()) ShowWindow(hwnd(), SW_HIDE);
}

void NativeWindow::set_keep_above(bool on) {
  if (!hwnd()) return;
  SetWindowPos(hwnd(), on ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void NativeWindow::set_click_through(bool on) {
  click_through_ = on;
  apply_pointer_input();
}

void NativeWindow::set_input_region(std::vector<LogicalRect> region) {
  input_region_ = std::move(region);
  apply_pointer_input();
}

void NativeWindow::apply_pointer_input() {
  if (!hwnd()) return;
  RECT window{};
  POINT client{0, 0};
  GetWindowRect(hwnd(), &window);
  ClientToScreen(hwnd(), &client);
  const PointerInput input =
      pointer_input(click_through_, input_region_, dpi(), POINT{client.x - window.left, client.y - window.top});

  const auto ex_style = static_cast<DWORD>(GetWindowLongPtrW(hwnd(), GWL_EXSTYLE));
  const DWORD updated = click_through_style(ex_style, input.passes_through, transparent_);
  if (updated != ex_style) {
    SetWindowLongPtrW(hwnd(), GWL_EXSTYLE, static_cast<LONG_PTR>(updated));
    // A window that just became layered is drawn only once it has its attributes.
    if ((updated & WS_EX_LAYERED) && !(ex_style & WS_EX_LAYERED)) {
      SetLayeredWindowAttributes(hwnd(), 0, 255, LWA_ALPHA);
    }
  }

  RegionHandle region;
  if (input.region) {
    region.reset(CreateRectRgn(0, 0, 0, 0));
    for (const RECT& rect : *input.region) {
      const RegionHandle part(CreateRectRgnIndirect(&rect));
      if (region && part) CombineRgn(region.get(), region.get(), part.get(), RGN_OR);
    }
  }
  // Without a region (none asked for, or none could be made) the whole window takes input.
  // The system owns a region once it has taken it.
  if (SetWindowRgn(hwnd(), region.get(), TRUE)) (void)region.release();
}

Result<> NativeWindow::unminimize() {
  if (!hwnd()) return fail("the window is closed");
  if (IsIconic(hwnd())) ShowWindow(hwnd(), SW_RESTORE);
  return {};
}

Result<> NativeWindow::show() {
  if (!hwnd()) return fail("the window is closed");
  ShowWindow(hwnd(), focusable_ ? SW_SHOW : SW_SHOWNOACTIVATE);
  return {};
}

Result<> NativeWindow::bring_to_front() {
  if (!hwnd()) return fail("the window is closed");
  if (!focusable_) {
    SetWindowPos(hwnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    return {};
  }
  // The system may refuse the foreground to a program the user is not using; the window
  // then flashes in the taskbar instead, which is the system's way of asking for attention.
  BringWindowToTop(hwnd());
  SetForegroundWindow(hwnd());
  return {};
}

PhysicalRect NativeWindow::outer_frame() {
  const DesktopRect now = frame();
  return {now.x, now.y, now.width, now.height};
}

void NativeWindow::set_size(WindowSize size, ResizeAnchor anchor) {
  if (!hwnd()) return;
  const UINT dpi = this->dpi();
  const SIZE outer = outer_size(to_physical(size.width, dpi), to_physical(size.height, dpi), dpi);
  DesktopRect next = resized_about(frame(), outer.cx, outer.cy, anchor.x, anchor.y);
  if (stays_on_screen_) next = kept_on_screen(next, desktop_monitors());
  move_frame_to(next);
}

void NativeWindow::set_position(PhysicalPosition position) {
  if (!hwnd()) return;
  const DesktopRect now = frame();
  move_frame_to(kept_on_screen({position.x, position.y, now.width, now.height}, desktop_monitors()));
}

void NativeWindow::start_drag() {
  if (!hwnd() || !(GetAsyncKeyState(VK_LBUTTON) & 0x8000)) return;  // no press in progress
  // The system's own move loop, as a press on a title bar starts it. Asked for directly: the
  // title bar's press would first make the window the foreground one, which a window that
  // never takes the focus must not become. Posted, so that the loop starts from the pointer's
  // place now.
  POINT cursor{};
  GetCursorPos(&cursor);
  ReleaseCapture();
  PostMessageW(hwnd(), WM_SYSCOMMAND, SC_MOVE | HTCAPTION, MAKELPARAM(cursor.x, cursor.y));
}

void NativeWindow::close() {
  // Posted as the close button's click is: the page asks from inside its web view's own
  // callback, which must not see its window destroyed under it.
  if (hwnd()) PostMessageW(hwnd(), WM_CLOSE, 0, 0);
}

PhysicalPosition NativeWindow::outer_position() {
  const DesktopRect now = frame();
  return {now.x, now.y};
}

double NativeWindow::scale_factor() { return static_cast<double>(dpi()) / kBaseDpi; }

std::string NativeWindow::monitor_arrangement() { return mimble::monitor_arrangement(desktop_monitors()); }

LRESULT NativeWindow::on_message(UINT message, WPARAM wparam, LPARAM lparam) {
  const HWND hwnd = this->hwnd();
  switch (message) {
    case WM_MOUSEACTIVATE:
      // A press leaves the foreground window as it is, and is delivered all the same. The
      // no-activate style tells the system so; this answer tells whoever asks the window,
      // its child windows included (Wine goes by the answer alone).
      if (!focusable_) return MA_NOACTIVATE;
      break;
    case WM_WINDOWPOSCHANGING:
      // Nor does a move or a resize activate it, whoever asks for one: the system's own move
      // loop moves the window without saying so.
      if (!focusable_) reinterpret_cast<WINDOWPOS*>(lparam)->flags |= SWP_NOACTIVATE;
      break;
    case WM_GETMINMAXINFO:
      if (min_size_) {
        // Never more than the work area of the window's monitor holds, frame and all.
        const UINT dpi = this->dpi();
        const SIZE frame = frame_size(dpi);
        SIZE inner{to_physical(min_size_->width, dpi), to_physical(min_size_->height, dpi)};
        if (const auto monitors = desktop_monitors(); !monitors.empty()) {
          inner = fitted_inner(inner, frame, monitors[monitor_of(this->frame(), monitors)].work_area);
        }
        auto* info = reinterpret_cast<MINMAXINFO*>(lparam);
        info->ptMinTrackSize = POINT{inner.cx + frame.cx, inner.cy + frame.cy};
        return 0;
      }
      break;
    case WM_DPICHANGED: {
      // Keep the logical size on the new monitor: the system suggests the rectangle.
      const auto* suggested = reinterpret_cast<const RECT*>(lparam);
      move_frame_to(desktop_rect(*suggested));
      keep_on_screen();
      apply_pointer_input();  // the region's rectangles are logical pixels
      return 0;
    }
    case WM_DISPLAYCHANGE:
      keep_on_screen();
      break;
    case WM_SETTINGCHANGE:
      if (wparam == SPI_SETWORKAREA) keep_on_screen();
      break;
    case WM_SIZE:
      if (hooks_.on_resized) {
        RECT client{};
        GetClientRect(hwnd, &client);
        hooks_.on_resized(client);
      }
      break;
    case WM_MOVE:
      if (events_) events_->moved(outer_position(), scale_factor(), monitor_arrangement());
      break;
    case WM_SETFOCUS:
      if (hooks_.on_focused) hooks_.on_focused();
      break;
    case WM_SHOWWINDOW:
      if (hooks_.on_shown) hooks_.on_shown(wparam != FALSE);
      break;
    case WM_ERASEBKGND:
      // A transparent window shows only what its web view draws.
      if (transparent_) return 1;
      break;
  }
  return default_handling(message, wparam, lparam);
}

void NativeWindow::on_destroyed() {
  hooks_ = {};
  if (auto* events = std::exchange(events_, nullptr)) events->closed();
}

}  // namespace mimble::win32
