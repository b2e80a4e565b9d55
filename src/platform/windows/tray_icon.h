#pragma once
// The notification-area (tray) icon with its context menu: Shell_NotifyIcon, version 4.
// A hidden top-level window receives the icon's messages (a message-only window would miss
// the TaskbarCreated broadcast, after which the icon is added again: Explorer restarted).
// UI thread only.
#include <windows.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/base/result.h"
#include "core/app/tray_menu.h"
#include "platform/windows/handle.h"
#include "platform/windows/message_window.h"

namespace mimble::win32 {

// What a notification of the icon (the low word of the callback's lParam, version 4) means:
// a tray event for the core's handler, the request for the context menu, or nothing.
struct TrayNotification {
  std::optional<TrayEvent> event;
  bool open_menu = false;
};
TrayNotification classify_tray_notification(UINT notification);

class TrayIcon final : public Tray, private MessageWindow {
public:
  // Fails with the reason when the window, the menu or the icon cannot be created.
  static Result<std::unique_ptr<TrayIcon>> create(HICON icon, std::wstring tooltip, TrayHandlers handlers);
  ~TrayIcon() override;
  TrayIcon(const TrayIcon&) = delete;
  TrayIcon& operator=(const TrayIcon&) = delete;

  // Tray
  void set_checked(std::string_view item_id, bool checked) override;
  // A second line of the tooltip.
  void set_trouble(std::string text) override;

  HMENU menu() const { return menu_.get(); }
  // The hidden window that receives the icon's notifications.
  using MessageWindow::hwnd;

  // Runs an item as a choice from the menu would (what the menu calls once it closes).
  void choose(UINT command);

private:
  TrayIcon() = default;
  bool add();
  void show_menu(POINT anchor);
  LRESULT on_message(UINT message, WPARAM wparam, LPARAM lparam) override;

  MenuHandle menu_;
  HICON icon_ = nullptr;
  std::wstring title_;    // the tooltip's first line
  std::wstring tooltip_;  // as shown
  TrayHandlers handlers_;
  UINT taskbar_created_ = 0;
};

}  // namespace mimble::win32
