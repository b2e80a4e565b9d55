#pragma once
// Tells the listener when keys it holds as down went up out of its sight, so that no paw stays
// down for good. The hooks see no input on the secure desktop (the sign-in screen, Ctrl+Alt+Del,
// an elevation prompt) nor in a locked session, and the system skips a hook that answers too
// slowly. So: a desktop switch and the session coming back (unlocked, reconnected, signed in)
// release every held key; and while keys are held, a check once a second releases those the
// system says are up. A message-only window of the listener thread receives the session
// notifications and the timer. Listener thread only; one per thread.
#include <windows.h>

#include "platform/windows/handle.h"

namespace mimble::win32 {

inline constexpr wchar_t kListenerWindowClass[] = L"MimbleInputListener";

class SessionWatch {
public:
  class Client {
  public:
    virtual ~Client() = default;
    virtual void keys_lost() = 0;   // every held key went up unseen
    virtual void check_held() = 0;  // the periodic check is due
  };

  // Watches what the system lets it: without the window or a notification, the keys are still
  // reported, only not released again.
  explicit SessionWatch(Client& client);
  ~SessionWatch();
  SessionWatch(const SessionWatch&) = delete;
  SessionWatch& operator=(const SessionWatch&) = delete;

  // Runs the periodic check while `on` (while keys are held), and not otherwise.
  void check_periodically(bool on);

private:
  static bool class_registered();
  static LRESULT CALLBACK window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  static void CALLBACK desktop_switched(HWINEVENTHOOK hook, DWORD event, HWND window, LONG object,
                                        LONG child, DWORD thread, DWORD time);

  Client& client_;
  OwnedWindow window_;
  SessionRegistration session_;  // after the window: it ends first
  OwnedWinEventHook desktop_hook_;
  bool checking_ = false;
};

}  // namespace mimble::win32
