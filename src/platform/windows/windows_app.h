#pragma once
// The start-up primitives on Windows (core/startup.h runs them in order): the WebView2
// runtime and its environment, the pet window, the notification icon, the low-level input
// hook, the message loop. A missing runtime is explained in a message box before start-up
// ends, with exit code 1.
#include <memory>

#include "core/startup.h"
#include "core/ui_thread.h"
#include "platform/windows/notify_icon.h"
#include "platform/windows/ui_queue.h"
#include "platform/windows/webview2_loader.h"
#include "platform/windows/windows_shell.h"

namespace mimble::windows_shell {

class WindowsApp final : public StartupPlatform {
public:
  // On the thread that becomes the UI thread.
  WindowsApp();

  Result<Shell*> open_shell() override;
  void serve_commands(HostState& state) override;
  Result<> create_pet_window() override;
  Result<> create_tray(TrayHandlers handlers) override;
  std::unique_ptr<InputHook> input_hook() override;
  void when_tray_shown(std::function<void()> then) override;
  int run_event_loop() override;
  [[noreturn]] int close(int exit_code) override;

private:
  MessageWindowQueue queue_;
  UiThread ui_;
  std::unique_ptr<WebViewRuntime> runtime_;
  std::unique_ptr<WindowsShell> shell_;
  std::unique_ptr<NotifyIcon> tray_;
};

}  // namespace mimble::windows_shell
