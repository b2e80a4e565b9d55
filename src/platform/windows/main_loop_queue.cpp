#include "platform/windows/main_loop_queue.h"

#include <memory>
#include <system_error>

namespace mimble::win32 {
namespace {

constexpr UINT kRunTask = WM_APP + 1;
constexpr wchar_t kClassName[] = L"MimbleUiQueue";

using Task = std::function<void()>;

}  // namespace

MainLoopQueue::MainLoopQueue() {
  if (auto created = create_hidden_window(kClassName, Reach::MessagesOnly); !created) {
    throw std::system_error(static_cast<int>(GetLastError()), std::system_category(),
                            "cannot create the UI thread's message window");
  }
}

MainLoopQueue::~MainLoopQueue() {
  MSG message;
  while (PeekMessageW(&message, hwnd(), kRunTask, kRunTask, PM_REMOVE)) {
    delete reinterpret_cast<Task*>(message.lParam);
  }
}

void MainLoopQueue::enqueue(std::function<void()> task) {
  auto owned = std::make_unique<Task>(std::move(task));
  // When the message cannot be posted the task is destroyed here, without running.
  if (PostMessageW(hwnd(), kRunTask, 0, reinterpret_cast<LPARAM>(owned.get()))) owned.release();
}

LRESULT MainLoopQueue::on_message(UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == kRunTask) {
    const std::unique_ptr<Task> task(reinterpret_cast<Task*>(lparam));
    (*task)();
    return 0;
  }
  return default_handling(message, wparam, lparam);
}

}  // namespace mimble::win32
