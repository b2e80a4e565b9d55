#pragma once
// The application shell on Windows: the pet window and the dashboard (Win32 + WebView2),
// event delivery to every page, and the window operations the host core asks for. Window
// work always happens on the UI thread; calls from other threads are posted there.
#include <windows.h>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <variant>

#include "core/host_state.h"
#include "core/shell.h"
#include "core/ui_thread.h"
#include "platform/windows/handle.h"
#include "platform/windows/native_window.h"
#include "platform/windows/web_view.h"
#include "platform/windows/webview2.h"

namespace mimble::windows_shell {

class WindowsShell final : public Shell {
public:
  // `environment` may be empty (tests): the windows then hold no web view. `queue` is the
  // UI thread's, which `ui` posts to.
  WindowsShell(UiThread ui, UiQueue& queue, ComPtr<webview2::ICoreWebView2Environment> environment);
  ~WindowsShell() override;

  // UI thread, before the pet window exists: the state whose commands the pages call.
  void attach(HostState& state) { state_ = &state; }
  // UI thread: how the tray's "lock" item shows its check mark.
  void set_lock_item(std::function<void(bool)> set_checked) { set_lock_item_ = std::move(set_checked); }

  // UI thread. Creates the pet window, invisible.
  Result<> create_pet();
  NativeWindow* pet() const { return pet_.window.get(); }
  NativeWindow* dashboard() const { return dashboard_.window.get(); }

  // UI thread, after run: closes the windows (the view of each before it).
  void close_windows();

  // UI thread. Runs the message loop until quit or until the last window has closed; returns
  // the exit code.
  int run();

  // Shell
  void emit(std::string_view event, std::string payload_json) override;
  bool pet_exists() override;
  void pet_hide() override;
  void pet_show() override;
  void pet_set_always_on_top(bool on) override;
  void pet_set_ignore_cursor(bool ignore) override;
  void set_lock_item_checked(bool checked) override;
  bool dashboard_exists() override;
  Result<> dashboard_unminimize() override;
  Result<> dashboard_show() override;
  Result<> dashboard_focus() override;
  Result<> dashboard_create(const WindowConfig& config) override;
  void quit(int exit_code) override;

private:
  struct WebWindow {
    std::unique_ptr<NativeWindow> window;
    std::unique_ptr<WebView> view;
    bool open() const { return window && !window->destroyed(); }
    // The view before the window it fills.
    void close() {
      view.reset();
      window.reset();
    }
    void deliver(const std::string& message) {
      if (view) view->deliver(message);
    }
  };

  Result<WebWindow> make_window(const WindowConfig& config);
  void on_window_destroyed();
  void on_pet(std::function<void(NativeWindow&)> work);
  std::weak_ptr<const void> token() const { return alive_; }

  UiThread ui_;
  UiQueue& queue_;
  ComPtr<webview2::ICoreWebView2Environment> environment_;
  HostState* state_ = nullptr;
  std::function<void(bool)> set_lock_item_;
  WebWindow pet_;
  WebWindow dashboard_;
  std::atomic<bool> pet_alive_{false};
  bool running_ = false;
  int exit_code_ = 0;
  // Closures posted from other threads hold this weakly and do nothing once it is gone.
  std::shared_ptr<const int> alive_ = std::make_shared<const int>(0);
};

}  // namespace mimble::windows_shell
