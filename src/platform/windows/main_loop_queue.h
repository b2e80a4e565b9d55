#pragma once
// The UI thread's queue on Windows: closures posted to a message-only window of the UI
// thread, run from its message loop.
#include <windows.h>

#include "core/app/ui_thread.h"

namespace mimble::win32 {

class MainLoopQueue final : public UiQueue {
public:
  // On the UI thread. Fails (throws std::system_error) only when the system cannot create a
  // window.
  MainLoopQueue();
  // Tasks still queued are destroyed without running.
  ~MainLoopQueue() override;
  MainLoopQueue(const MainLoopQueue&) = delete;
  MainLoopQueue& operator=(const MainLoopQueue&) = delete;

  void enqueue(std::function<void()> task) override;

private:
  static LRESULT CALLBACK window_proc(HWND, UINT, WPARAM, LPARAM);
  HWND window_ = nullptr;
};

}  // namespace mimble::win32
