#pragma once
// The start-up primitives on Windows (core/app/startup.h runs them in order): one copy per
// session, the WebView2 runtime and its environment, the notification icon, the low-level
// input hook, the Run entry, the end of the process. A missing runtime is explained in a
// message box before start-up ends, with exit code 1.
#include <memory>
#include <vector>

#include "core/app/startup.h"
#include "core/app/ui_thread.h"
#include "platform/windows/tray_icon.h"
#include "platform/windows/native_autostart.h"
#include "platform/windows/single_instance.h"
#include "platform/windows/main_loop_queue.h"
#include "platform/windows/web_environment.h"
#include "platform/windows/webview2_loader.h"
#include "platform/windows/window_system.h"

namespace mimble::win32 {

class NativeApp final : public StartupPlatform {
public:
  // On the thread that becomes the UI thread.
  NativeApp();

  bool hand_over_to_running_copy() override;
  void on_later_start(std::function<void()> later_start) override;
  Autostart& autostart() override { return autostart_; }
  Result<WindowSystem*> open_shell() override;
  Result<Tray*> create_tray(TrayHandlers handlers) override;
  std::unique_ptr<InputHook> input_hook() override;
  // The session's lock, the display's power and full-screen programs (desktop_watch.h).
  std::unique_ptr<DesktopWatch> watch_desktop(HostState& state) override;
  // Nothing yet: what could go wrong at start on Windows either ends start-up with a message
  // (no runtime, no data folder) or is the input listener's own line.
  std::vector<Notice> notices() const override { return {}; }
  void when_tray_shown(std::function<void()> then) override;
  void close_tray() override;
  [[noreturn]] int end(int exit_code) override;

private:
  MainLoopQueue queue_;
  UiThread ui_;
  std::unique_ptr<SingleInstance> instance_;  // none when this start handed over
  NativeAutostart autostart_ = NativeAutostart::for_this_program();
  std::unique_ptr<WebViewRuntime> runtime_;
  std::unique_ptr<WebEnvironment> environment_;
  std::unique_ptr<NativeWindowSystem> windows_;
  std::unique_ptr<TrayIcon> tray_;
};

}  // namespace mimble::win32
