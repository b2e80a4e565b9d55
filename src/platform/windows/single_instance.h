#pragma once
// One running copy per sign-in session on Windows. The first start owns a mutex named in the
// session's own namespace ("Local\") and a hidden top-level window of a class only Mimble
// registers; a later start finds that window and asks it to open the dashboard, letting it
// come to the foreground, and ends. The window also takes WM_CLOSE as the tray's Quit, which
// is how the installer asks a running Mimble to end before it replaces the program.
// UI thread only.
#include <windows.h>

#include <functional>
#include <memory>

#include "platform/windows/handle.h"
#include "platform/windows/message_window.h"

namespace mimble::win32 {

// The window's class: the installer looks for it by this name.
inline constexpr wchar_t kSingleInstanceClass[] = L"MimbleRunningCopy";
// What a later start sends it.
inline constexpr UINT kLaterStartMessage = WM_APP + 7;

class SingleInstance final : private MessageWindow {
public:
  struct Handlers {
    std::function<void()> later_start;
    std::function<void()> quit;
  };

  // This copy's claim when it is the first in the session, or null when another copy runs and
  // has been asked to open its dashboard (or is starting and cannot be asked yet): either way
  // this start is done.
  static std::unique_ptr<SingleInstance> claim();

  // What a later start asks of this copy; until it is set, such a request does nothing.
  void on_later_start(std::function<void()> handler) { handlers_.later_start = std::move(handler); }
  // What a request from outside to end the program does (nullptr: nothing).
  void on_quit(std::function<void()> handler) { handlers_.quit = std::move(handler); }

private:
  SingleInstance() = default;
  LRESULT on_message(UINT message, WPARAM wparam, LPARAM lparam) override;

  Handle<HANDLE, CloseHandle> mutex_;
  Handlers handlers_;
};

}  // namespace mimble::win32
