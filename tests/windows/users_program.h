#pragma once
// A program of the user's, for the full-screen tests: a plain top-level window on a thread
// with a message loop of its own, brought forward, moved and resized as a program going full
// screen and back does. Wine 8 raises none of the WinEvents Windows raises on the way (the
// foreground changing, a window moving): the program raises each one after the change, as
// Windows would. Its thread goes through its message loop before each change, so that it
// knows of every WinEvent hook set meanwhile (a Wine thread learns of them only when it looks
// at its messages).
#include <windows.h>

#include <functional>
#include <future>
#include <thread>

namespace mimble::win32::test {

class UsersProgram {
public:
  UsersProgram() {
    std::promise<DWORD> started;
    auto id = started.get_future();
    thread_ = std::thread([&started] {
      MSG message;
      PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE);  // the thread's queue, before anyone posts to it
      started.set_value(GetCurrentThreadId());
      while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (message.message == kRun) {
          (*reinterpret_cast<std::packaged_task<void()>*>(message.lParam))();
        } else {
          DispatchMessageW(&message);
        }
      }
    });
    thread_id_ = id.get();
    run([this] {
      WNDCLASSW window_class{};
      window_class.lpfnWndProc = DefWindowProcW;
      window_class.hInstance = GetModuleHandleW(nullptr);
      window_class.lpszClassName = kClass;
      RegisterClassW(&window_class);
      window_ = CreateWindowExW(0, kClass, L"Program", WS_POPUP, 0, 0, 640, 480, nullptr, nullptr,
                                GetModuleHandleW(nullptr), nullptr);
    });
  }
  ~UsersProgram() {
    run([this] { DestroyWindow(window_); });
    PostThreadMessageW(thread_id_, WM_QUIT, 0, 0);
    thread_.join();
  }
  UsersProgram(const UsersProgram&) = delete;
  UsersProgram& operator=(const UsersProgram&) = delete;

  HWND window() const { return window_; }

  // Shown at `frame` and made the foreground window, on top of the others (above the
  // kept-above windows too when `topmost`).
  void come_forward(const RECT& frame, bool topmost = false) {
    run([&] {
      SetWindowPos(window_, topmost ? HWND_TOPMOST : HWND_TOP, frame.left, frame.top, frame.right - frame.left,
                   frame.bottom - frame.top, SWP_SHOWWINDOW);
      SetForegroundWindow(window_);
      NotifyWinEvent(EVENT_SYSTEM_FOREGROUND, window_, OBJID_WINDOW, CHILDID_SELF);
    });
  }
  // Moved and resized to `frame`, staying where it is in the stack.
  void move_to(const RECT& frame) {
    run([&] {
      SetWindowPos(window_, nullptr, frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top,
                   SWP_NOZORDER | SWP_NOACTIVATE);
      NotifyWinEvent(EVENT_OBJECT_LOCATIONCHANGE, window_, OBJID_WINDOW, CHILDID_SELF);
    });
  }

private:
  static constexpr UINT kRun = WM_APP + 1;
  static constexpr wchar_t kClass[] = L"MimbleTestUsersProgram";

  // Runs `work` on the program's thread and waits for it.
  void run(std::function<void()> work) {
    std::packaged_task<void()> task(std::move(work));
    auto done = task.get_future();
    PostThreadMessageW(thread_id_, kRun, 0, reinterpret_cast<LPARAM>(&task));
    done.wait();
  }

  std::thread thread_;
  DWORD thread_id_ = 0;
  HWND window_ = nullptr;
};

}  // namespace mimble::win32::test
