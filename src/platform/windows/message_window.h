#pragma once
// The one window procedure of Mimble's own window classes. A MessageWindow owns its HWND and
// is the window's user data: the procedure finds the object there and hands it each message
// (`on_message`), and tells it when the system destroyed the window (`on_destroyed`). Messages
// sent while CreateWindowExW runs, before the object is attached, and after it has let the
// window go, get the system's default handling. Destroying the object detaches it first,
// then destroys the window. UI thread (the thread that created the window).
#include <windows.h>

#include "core/base/result.h"

namespace mimble::win32 {

// How a window class of Mimble's looks by default; its procedure is always MessageWindow's.
// A class is registered once per process, by the first window of that name.
struct WindowClass {
  const wchar_t* name;
  UINT style = 0;
  HICON icon = nullptr;
  HICON small_icon = nullptr;
  HCURSOR cursor = nullptr;
};

// What CreateWindowExW takes besides the class.
struct WindowShape {
  DWORD ex_style = 0;
  DWORD style = 0;
  const wchar_t* title = L"";
  RECT frame{0, 0, 0, 0};
  HWND parent = nullptr;  // HWND_MESSAGE: a message-only window
};

class MessageWindow {
public:
  MessageWindow(const MessageWindow&) = delete;
  MessageWindow& operator=(const MessageWindow&) = delete;

  // None before the window is created and once the window is destroyed.
  HWND hwnd() const { return hwnd_; }

protected:
  MessageWindow() = default;
  // Detaches the object and destroys the window, if it still exists.
  virtual ~MessageWindow();

  // Creates the window; the object receives its messages from then on. Fails with the
  // system's error.
  Result<> create_window(const WindowClass& window_class, const WindowShape& shape);
  // A window no one sees: message-only (the UI thread's queue), or a hidden top-level popup,
  // which broadcasts and FindWindow reach (the tray icon's, the single instance's).
  enum class Reach { MessagesOnly, Broadcasts };
  Result<> create_hidden_window(const wchar_t* class_name, Reach reach);

  // Every message of the window; the default is the system's handling.
  virtual LRESULT on_message(UINT message, WPARAM wparam, LPARAM lparam);
  // The system destroyed the window (the object did not): hwnd() is none already.
  virtual void on_destroyed() {}

  LRESULT default_handling(UINT message, WPARAM wparam, LPARAM lparam) const;

private:
  static LRESULT CALLBACK window_proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
  void detach();

  HWND hwnd_ = nullptr;
};

}  // namespace mimble::win32
