#include "platform/windows/single_instance.h"

#include <string>

#include "core/app/app.h"
#include "platform/windows/text.h"

namespace mimble::win32 {
namespace {

// The first copy creates its window a moment after the mutex: a later start that comes in
// between waits for it this long before it gives up asking.
constexpr int kWaitForWindowMs = 10000;
constexpr int kPollMs = 100;
constexpr UINT kAnswerTimeoutMs = 5000;

std::wstring mutex_name() { return L"Local\\" + widen(kApp.identifier) + L".running"; }

void ask_the_running_copy() {
  for (int waited = 0; waited <= kWaitForWindowMs; waited += kPollMs) {
    if (HWND window = FindWindowW(kSingleInstanceClass, nullptr)) {
      // The dashboard it opens may take the foreground, which only the program the user is
      // working with (this start) may hand on.
      DWORD process = 0;
      GetWindowThreadProcessId(window, &process);
      if (process) AllowSetForegroundWindow(process);
      DWORD_PTR answer = 0;
      SendMessageTimeoutW(window, kLaterStartMessage, 0, 0, SMTO_ABORTIFHUNG, kAnswerTimeoutMs, &answer);
      return;
    }
    Sleep(kPollMs);
  }
}

}  // namespace

std::unique_ptr<SingleInstance> SingleInstance::claim() {
  std::unique_ptr<SingleInstance> self(new SingleInstance());
  const std::wstring name = mutex_name();
  self->mutex_.reset(CreateMutexW(nullptr, FALSE, name.c_str()));
  if (self->mutex_ && GetLastError() == ERROR_ALREADY_EXISTS) {
    ask_the_running_copy();
    return nullptr;
  }
  // Without the mutex (the system refused it) this copy runs on its own, as it would alone;
  // without the window, no later start can reach it.
  (void)self->create_hidden_window(kSingleInstanceClass, Reach::Broadcasts);
  return self;
}

LRESULT SingleInstance::on_message(UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == kLaterStartMessage) {
    if (handlers_.later_start) handlers_.later_start();
    return 0;
  }
  if (message == WM_CLOSE) {
    // Never destroyed by a request from outside: the program ends as from the tray.
    if (handlers_.quit) handlers_.quit();
    return 0;
  }
  return default_handling(message, wparam, lparam);
}

}  // namespace mimble::win32
