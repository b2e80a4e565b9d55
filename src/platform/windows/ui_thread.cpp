#include "platform/windows/ui_thread.h"

#include <future>
#include <system_error>

namespace mimble::windows_shell {
namespace {

constexpr UINT kRunClosure = WM_APP + 1;
constexpr wchar_t kClassName[] = L"MimbleUiThread";

struct Closure {
  std::weak_ptr<const void> owner;
  std::function<void()> work;
};

void run(Closure& closure) {
  if (closure.owner.lock()) closure.work();
}

}  // namespace

UiThread::UiThread() : id_(std::this_thread::get_id()) {
  WNDCLASSEXW window_class{};
  window_class.cbSize = sizeof window_class;
  window_class.lpfnWndProc = window_proc;
  window_class.hInstance = GetModuleHandleW(nullptr);
  window_class.lpszClassName = kClassName;
  RegisterClassExW(&window_class);  // fails harmlessly when already registered
  window_ = CreateWindowExW(0, kClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                            GetModuleHandleW(nullptr), nullptr);
  if (!window_) {
    throw std::system_error(static_cast<int>(GetLastError()), std::system_category(),
                            "cannot create the UI thread's message window");
  }
}

UiThread::~UiThread() {
  // Closures still queued are freed without running.
  MSG message;
  while (PeekMessageW(&message, window_, kRunClosure, kRunClosure, PM_REMOVE)) {
    delete reinterpret_cast<Closure*>(message.lParam);
  }
  DestroyWindow(window_);
}

void UiThread::post(std::weak_ptr<const void> owner, std::function<void()> work) const {
  if (is_current()) {
    if (owner.lock()) work();
    return;
  }
  defer(std::move(owner), std::move(work));
}

void UiThread::defer(std::weak_ptr<const void> owner, std::function<void()> work) const {
  auto closure = std::make_unique<Closure>(Closure{std::move(owner), std::move(work)});
  if (PostMessageW(window_, kRunClosure, 0, reinterpret_cast<LPARAM>(closure.get()))) {
    closure.release();  // the message owns it now
  }
}

void UiThread::run_and_wait(std::weak_ptr<const void> owner, std::function<void()> work) const {
  if (is_current()) {
    if (owner.lock()) work();
    return;
  }
  // The promise is destroyed unfulfilled when the closure is dropped without running.
  auto done = std::make_shared<std::promise<void>>();
  std::future<void> finished = done->get_future();
  post(std::move(owner), [done = std::move(done), work = std::move(work)]() mutable {
    work();
    done->set_value();
  });
  try {
    finished.get();
  } catch (const std::future_error&) {
    // Dropped: nothing ran, and nothing will.
  }
}

LRESULT CALLBACK UiThread::window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == kRunClosure) {
    std::unique_ptr<Closure> closure(reinterpret_cast<Closure*>(lparam));
    run(*closure);
    return 0;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

}  // namespace mimble::windows_shell
