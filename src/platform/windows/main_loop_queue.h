#pragma once
// The UI thread's queue on Windows: closures posted to a message-only window of the UI
// thread, run from its message loop.
#include <windows.h>

#include "core/app/ui_thread.h"
#include "platform/windows/message_window.h"

namespace mimble::win32 {

class MainLoopQueue final : public UiQueue, private MessageWindow {
public:
  // On the UI thread. Fails (throws std::system_error) only when the system cannot create a
  // window.
  MainLoopQueue();
  // Tasks still queued are destroyed without running.
  ~MainLoopQueue() override;

  void enqueue(std::function<void()> task) override;

private:
  LRESULT on_message(UINT message, WPARAM wparam, LPARAM lparam) override;
};

}  // namespace mimble::win32
