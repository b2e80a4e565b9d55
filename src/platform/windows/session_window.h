#pragma once
// What the system tells a window of Mimble's about the session, told to the host state: the
// session locked and unlocked (WTSRegisterSessionNotification), the display of the session off
// and on again (RegisterPowerSettingNotification with GUID_SESSION_DISPLAY_STATUS), and the
// monitors changing (WM_DISPLAYCHANGE). A hidden top-level window, not a message-only one:
// the system broadcasts WM_DISPLAYCHANGE to top-level windows alone. Any program may send it
// anything: nothing sent closes it, and nothing is read from memory this process cannot read.
// UI thread only.
#include <windows.h>
#include <wtsapi32.h>

#include <functional>
#include <iosfwd>
#include <memory>

#include "core/app/host_state.h"
#include "platform/windows/handle.h"
#include "platform/windows/message_window.h"

namespace mimble::win32 {

// The window's class, for a test of the running program to find it by.
inline constexpr wchar_t kSessionWindowClass[] = L"MimbleSessionWatch";

class SessionWindow final : private MessageWindow {
public:
  // The window, registered for what the system lets it hear; what the system refuses is said
  // on `err`. `monitors_changed` runs when the monitors change. Fails when the window cannot
  // be made. `state` outlives the window.
  static Result<std::unique_ptr<SessionWindow>> create(HostState& state, std::function<void()> monitors_changed,
                                                       std::ostream& err);

  using MessageWindow::hwnd;

private:
  SessionWindow(HostState& state, std::function<void()> monitors_changed)
      : state_(state), monitors_changed_(std::move(monitors_changed)) {}
  LRESULT on_message(UINT message, WPARAM wparam, LPARAM lparam) override;
  void on_destroyed() override;
  void power_setting_changed(LPARAM lparam);

  HostState& state_;
  std::function<void()> monitors_changed_;
  // Members go before the base's window: each registration ends while the window exists.
  SessionRegistration session_;
  PowerRegistration display_;
};

}  // namespace mimble::win32
