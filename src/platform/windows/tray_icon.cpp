#include "platform/windows/tray_icon.h"

#include <shellapi.h>
#include <windowsx.h>

#include <cwchar>

#include "platform/windows/text.h"
#include "platform/windows/tray_menu.h"

namespace mimble::win32 {
namespace {

constexpr UINT kIconId = 1;
constexpr UINT kCallbackMessage = WM_APP + 2;
constexpr wchar_t kClassName[] = L"MimbleNotifyIcon";

TrayEvent click(TrayButton button, TrayButtonState state) {
  return TrayEvent{TrayEvent::Kind::Click, button, state};
}

}  // namespace

TrayNotification classify_tray_notification(UINT notification) {
  using Kind = TrayEvent::Kind;
  switch (notification) {
    case WM_LBUTTONDOWN: return {click(TrayButton::Left, TrayButtonState::Down)};
    case WM_LBUTTONUP: return {click(TrayButton::Left, TrayButtonState::Up)};
    case WM_RBUTTONDOWN: return {click(TrayButton::Right, TrayButtonState::Down)};
    case WM_RBUTTONUP: return {click(TrayButton::Right, TrayButtonState::Up)};
    case WM_MBUTTONDOWN: return {click(TrayButton::Middle, TrayButtonState::Down)};
    case WM_MBUTTONUP: return {click(TrayButton::Middle, TrayButtonState::Up)};
    case WM_LBUTTONDBLCLK: return {TrayEvent{Kind::DoubleClick, TrayButton::Left}};
    case WM_RBUTTONDBLCLK: return {TrayEvent{Kind::DoubleClick, TrayButton::Right}};
    case WM_MBUTTONDBLCLK: return {TrayEvent{Kind::DoubleClick, TrayButton::Middle}};
    case WM_MOUSEMOVE: return {TrayEvent{Kind::Move}};
    case NIN_POPUPOPEN: return {TrayEvent{Kind::Enter}};
    case NIN_POPUPCLOSE: return {TrayEvent{Kind::Leave}};
    // The system's context-menu gesture (a right click, or Shift+F10 / the menu key).
    case WM_CONTEXTMENU: return {std::nullopt, true};
    // Enter or Space on the focused icon: the keyboard's left click.
    case NIN_KEYSELECT: return {click(TrayButton::Left, TrayButtonState::Up)};
    // NIN_SELECT follows the left button's release, which has acted already.
    default: return {};
  }
}

Result<std::unique_ptr<TrayIcon>> TrayIcon::create(HICON icon, std::wstring tooltip, TrayHandlers handlers) {
  if (!icon) return fail("the application icon cannot be loaded");

  std::unique_ptr<TrayIcon> tray(new TrayIcon());
  tray->icon_ = icon;
  tray->title_ = tooltip;
  tray->tooltip_ = std::move(tooltip);
  tray->handlers_ = std::move(handlers);
  tray->menu_ = build_tray_menu();
  if (!tray->menu_) return fail("cannot create the tray menu");
  tray->taskbar_created_ = RegisterWindowMessageW(L"TaskbarCreated");
  // Hidden and top-level, so that broadcasts reach it.
  if (auto created = tray->create_hidden_window(kClassName, Reach::Broadcasts); !created) {
    return fail("cannot create the tray icon's window: " + created.error());
  }
  // The broadcast reaches a process of another integrity level only when let through.
  ChangeWindowMessageFilterEx(tray->hwnd(), tray->taskbar_created_, MSGFLT_ALLOW, nullptr);
  if (!tray->add()) return fail("cannot add the tray icon");
  return tray;
}

TrayIcon::~TrayIcon() {
  if (!hwnd()) return;
  NOTIFYICONDATAW data{};
  data.cbSize = sizeof data;
  data.hWnd = hwnd();
  data.uID = kIconId;
  Shell_NotifyIconW(NIM_DELETE, &data);
}

bool TrayIcon::add() {
  NOTIFYICONDATAW data{};
  data.cbSize = sizeof data;
  data.hWnd = hwnd();
  data.uID = kIconId;
  data.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP | NIF_SHOWTIP;
  data.uCallbackMessage = kCallbackMessage;
  data.hIcon = icon_;
  wcsncpy(data.szTip, tooltip_.c_str(), ARRAYSIZE(data.szTip) - 1);
  if (!Shell_NotifyIconW(NIM_ADD, &data)) return false;
  data.uVersion = NOTIFYICON_VERSION_4;
  return Shell_NotifyIconW(NIM_SETVERSION, &data) != FALSE;
}

void TrayIcon::set_checked(std::string_view item_id, bool checked) {
  set_tray_item_checked(menu_.get(), item_id, checked);
}

void TrayIcon::set_trouble(std::string text) {
  std::wstring tooltip = text.empty() ? title_ : title_ + L"\n" + widen(text);
  if (tooltip == tooltip_) return;
  tooltip_ = std::move(tooltip);
  NOTIFYICONDATAW data{};
  data.cbSize = sizeof data;
  data.hWnd = hwnd();
  data.uID = kIconId;
  data.uFlags = NIF_TIP | NIF_SHOWTIP;
  wcsncpy(data.szTip, tooltip_.c_str(), ARRAYSIZE(data.szTip) - 1);
  Shell_NotifyIconW(NIM_MODIFY, &data);
}

void TrayIcon::choose(UINT command) {
  if (const auto id = tray_item_id(command); id && handlers_.on_menu) handlers_.on_menu(*id);
}

void TrayIcon::show_menu(POINT anchor) {
  // The menu closes when the user clicks elsewhere only if its window is in the foreground.
  SetForegroundWindow(hwnd());
  const UINT align = GetSystemMetrics(SM_MENUDROPALIGNMENT) ? TPM_RIGHTALIGN : TPM_LEFTALIGN;
  const auto command = static_cast<UINT>(TrackPopupMenuEx(
      menu_.get(), TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON | TPM_BOTTOMALIGN | align,
      anchor.x, anchor.y, hwnd(), nullptr));
  PostMessageW(hwnd(), WM_NULL, 0, 0);
  choose(command);
}

LRESULT TrayIcon::on_message(UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == kCallbackMessage) {
    const TrayNotification what = classify_tray_notification(LOWORD(lparam));
    if (what.event && handlers_.on_tray) handlers_.on_tray(*what.event);
    if (what.open_menu) show_menu(POINT{GET_X_LPARAM(wparam), GET_Y_LPARAM(wparam)});
    return 0;
  }
  if (message == taskbar_created_ && taskbar_created_ != 0) {
    // Explorer started again with an empty notification area.
    add();
    return 0;
  }
  return default_handling(message, wparam, lparam);
}

}  // namespace mimble::win32
