#pragma once
// Hands work to the UI thread (the thread that runs the message loop). Only that thread
// touches windows and web views; every other thread posts closures to a message-only window
// of the UI thread.
#include <windows.h>

#include <functional>
#include <memory>
#include <thread>

namespace mimble::windows_shell {

class UiThread {
public:
  // On the UI thread, before any other thread may post. Fails (throws std::system_error)
  // only when the system cannot create a window.
  UiThread();
  ~UiThread();
  UiThread(const UiThread&) = delete;
  UiThread& operator=(const UiThread&) = delete;

  bool is_current() const { return std::this_thread::get_id() == id_; }

  // Runs `work` on the UI thread: at once when called there, otherwise from the message
  // loop, in call order. The closure does nothing if `owner` is gone by the time it runs; a
  // closure still queued when this object goes away is freed without running.
  void post(std::weak_ptr<const void> owner, std::function<void()> work) const;

  // Runs `work` from the message loop, also when called on the UI thread: for work that must
  // not run inside the caller (a window dropping itself from within its own messages).
  void defer(std::weak_ptr<const void> owner, std::function<void()> work) const;

  // Runs `work` on the UI thread and returns once it has run (or was dropped because `owner`
  // went away or the UI thread stopped taking work first).
  void run_and_wait(std::weak_ptr<const void> owner, std::function<void()> work) const;

private:
  static LRESULT CALLBACK window_proc(HWND, UINT, WPARAM, LPARAM);

  std::thread::id id_;
  HWND window_ = nullptr;
};

}  // namespace mimble::windows_shell
