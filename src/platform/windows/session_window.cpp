#include "platform/windows/session_window.h"

#include <cstddef>
#include <cstdint>
#include <ostream>

#include "platform/windows/display_status.h"

namespace mimble::win32 {
namespace {

// Whether `size` bytes at `at` are this process's to read. What a message's lParam points to
// is its sender's word: any program may send any number.
bool readable(const void* at, std::size_t size) {
  MEMORY_BASIC_INFORMATION region{};
  if (!at || VirtualQuery(at, &region, sizeof region) != sizeof region) return false;
  constexpr DWORD kReadable = PAGE_READONLY | PAGE_READWRITE | PAGE_WRITECOPY | PAGE_EXECUTE_READ |
                              PAGE_EXECUTE_READWRITE | PAGE_EXECUTE_WRITECOPY;
  if (region.State != MEM_COMMIT || (region.Protect & PAGE_GUARD) || !(region.Protect & kReadable)) return false;
  const auto start = reinterpret_cast<std::uintptr_t>(at);
  const auto end = reinterpret_cast<std::uintptr_t>(region.BaseAddress) + region.RegionSize;
  return size <= end - start;
}

}  // namespace

Result<std::unique_ptr<SessionWindow>> SessionWindow::create(HostState& state, std::function<void()> monitors_changed,
                                                             std::ostream& err) {
  std::unique_ptr<SessionWindow> window(new SessionWindow(state, std::move(monitors_changed)));
  if (auto created = window->create_hidden_window(kSessionWindowClass, Reach::Broadcasts); !created) {
    return created.failure();
  }
  const HWND hwnd = window->hwnd();
  if (WTSRegisterSessionNotification(hwnd, NOTIFY_FOR_THIS_SESSION)) {
    window->session_.reset(hwnd);
  } else {
    err << "mimble: the session's lock cannot be followed (system error " << GetLastError() << ")\n";
  }
  window->display_.reset(RegisterPowerSettingNotification(hwnd, &GUID_SESSION_DISPLAY_STATUS,
                                                          DEVICE_NOTIFY_WINDOW_HANDLE));
  if (!window->display_) {
    err << "mimble: the display's power cannot be followed (system error " << GetLastError() << ")\n";
  }
  return window;
}

LRESULT SessionWindow::on_message(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_WTSSESSION_CHANGE:
      if (wparam == WTS_SESSION_LOCK) state_.set_session_locked(true);
      if (wparam == WTS_SESSION_UNLOCK) state_.set_session_locked(false);
      return 0;
    case WM_POWERBROADCAST:
      if (wparam == PBT_POWERSETTINGCHANGE) power_setting_changed(lparam);
      return TRUE;
    case WM_DISPLAYCHANGE:
      if (monitors_changed_) monitors_changed_();
      return default_handling(message, wparam, lparam);
    case WM_CLOSE:
      return 0;  // its owner ends it, no one else
    default:
      return default_handling(message, wparam, lparam);
  }
}

void SessionWindow::power_setting_changed(LPARAM lparam) {
  const auto* change = reinterpret_cast<const POWERBROADCAST_SETTING*>(lparam);
  // The header and the one DWORD the display's setting carries.
  if (!readable(change, offsetof(POWERBROADCAST_SETTING, Data) + sizeof(DWORD))) return;
  if (const auto off = display_off(*change)) state_.set_display_off(*off);
}

void SessionWindow::on_destroyed() {
  // Destroyed by the system (the session ending): nothing is heard any more.
  session_.reset();
  display_.reset();
}

}  // namespace mimble::win32
