#include "platform/windows/main_loop_queue.h"

#include <memory>
#include <system_error>

#include "platform/windows/message_window.h"

namespace mimble::win32 {
namespace {

constexpr UINT kRunTask = WM_APP + 1;
constexpr wchar_t kClassName[] = L"MimbleUiQueue";

using Task = std::function<void()>;

}  // namespace

MainLoopQueue::MainLoopQueue() {
  window_ = create_hidden_window(kClassName, window_proc, HWND_MESSAGE);
  if (!window_) {
    throw std::system_error(static_cast<int>(GetLastError()), std::system_category(),
                            "cannot create the UI thread's message window");
  }
}

MainLoopQueue::~MainLoopQueue() {
  MSG message;
  while (PeekMessageW(&message, window_, kRunTask, kRunTask, PM_REMOVE)) {
    delete reinterpret_cast<Task*>(message.lParam);
  }
  DestroyWindow(window_);
}

void MainLoopQueue::enqueue(std::function<void()> task) {
  auto owned = std::make_unique<Task>(std::move(task));
  // When the message cannot be posted the task is destroyed here, without running.
  if (PostMessageW(window_, kRunTask, 0, reinterpret_cast<LPARAM>(owned.get()))) owned.release();
}

LRESULT CALLBACK MainLoopQueue::window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == kRunTask) {
    const std::unique_ptr<Task> task(reinterpret_cast<Task*>(lparam));
    (*task)();
    return 0;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

}  // namespace mimble::win32
