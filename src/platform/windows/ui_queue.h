#pragma once
// The UI thread's queue on Windows: closures posted to a message-only window of the UI
// thread, run from its message loop.
#include <windows.h>

#include "core/app/ui_thread.h"

namespace mimble::windows_shell {

class MessageWindowQueue final : public UiQueue {
public:
  // On the UI thread. Fails (throws std::system_error) only when the system cannot create a
  // window.
  MessageWindowQueue();
  // Tasks still queued are destroyed without running.
  ~MessageWindowQueue() override;
  MessageWindowQueue(const MessageWindowQueue&) = delete;
  MessageWindowQueue& operator=(const MessageWindowQueue&) = delete;

  void enqueue(std::function<void()> task) override;

private:
  static LRESULT CALLBACK window_proc(HWND, UINT, WPARAM, LPARAM);
  HWND window_ = nullptr;
};

}  // namespace mimble::windows_shell
