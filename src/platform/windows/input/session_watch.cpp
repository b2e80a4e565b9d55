#include "platform/windows/input/session_watch.h"

#include <wtsapi32.h>

namespace mimble::win32 {
namespace {

constexpr UINT_PTR kCheckTimer = 1;
constexpr UINT kCheckIntervalMs = 1000;

// The watch of this thread, for the desktop-switch callback, which carries no context of its
// own. Set for the watch's lifetime.
thread_local SessionWatch* t_watch = nullptr;

// The session has come back to the user: keys held when it went away were released unseen.
bool session_returned(WPARAM change) {
  switch (change) {
    case WTS_CONSOLE_CONNECT:
    case WTS_REMOTE_CONNECT:
    case WTS_SESSION_LOGON:
    case WTS_SESSION_UNLOCK: return true;
    default: return false;
  }
}

}  // namespace

// Registers the window class once for every listener thread of the process: a thread that
// finds the class registered may otherwise try to use it before its registration is done.
bool SessionWatch::class_registered() {
  static const bool registered = [] {
    WNDCLASSEXW window_class{};
    window_class.cbSize = sizeof window_class;
    window_class.lpfnWndProc = SessionWatch::window_proc;
    window_class.hInstance = GetModuleHandleW(nullptr);
    window_class.lpszClassName = kListenerWindowClass;
    return RegisterClassExW(&window_class) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
  }();
  return registered;
}

SessionWatch::SessionWatch(Client& client) : client_(client) {
  t_watch = this;
  if (class_registered()) {
    window_.reset(CreateWindowExW(0, kListenerWindowClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE,
                                  nullptr, GetModuleHandleW(nullptr), this));
  }
  if (window_ && WTSRegisterSessionNotification(window_.get(), NOTIFY_FOR_THIS_SESSION)) {
    session_.reset(window_.get());
  }
  // Out of context: the callback runs on this thread, from its message loop.
  desktop_hook_.reset(SetWinEventHook(EVENT_SYSTEM_DESKTOPSWITCH, EVENT_SYSTEM_DESKTOPSWITCH,
                                      nullptr, desktop_switched, 0, 0, WINEVENT_OUTOFCONTEXT));
}

SessionWatch::~SessionWatch() { t_watch = nullptr; }

void SessionWatch::check_periodically(bool on) {
  if (on == checking_ || !window_) return;
  checking_ = on;
  if (on) {
    SetTimer(window_.get(), kCheckTimer, kCheckIntervalMs, nullptr);
  } else {
    KillTimer(window_.get(), kCheckTimer);
  }
}

LRESULT CALLBACK SessionWatch::window_proc(HWND window, UINT message, WPARAM wparam,
                                           LPARAM lparam) {
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lparam);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* watch = reinterpret_cast<SessionWatch*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (watch) {
    if (message == WM_WTSSESSION_CHANGE && session_returned(wparam)) {
      watch->client_.keys_lost();
      return 0;
    }
    if (message == WM_TIMER && wparam == kCheckTimer) {
      watch->client_.check_held();
      return 0;
    }
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

void CALLBACK SessionWatch::desktop_switched(HWINEVENTHOOK, DWORD, HWND, LONG, LONG, DWORD,
                                             DWORD) {
  if (t_watch) t_watch->client_.keys_lost();
}

}  // namespace mimble::win32
