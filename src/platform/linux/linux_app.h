#pragma once
// The start-up primitives on Linux: GTK and the shared web runtime, the pet window, the
// StatusNotifierItem tray, the X11 input hook, GTK's main loop.
#include <memory>

#include "core/startup.h"
#include "platform/linux/app_icon.h"
#include "platform/linux/linux_shell.h"
#include "platform/linux/main_loop_queue.h"
#include "platform/linux/sni_tray.h"
#include "platform/linux/web_runtime.h"

namespace mimble::linux_shell {

class LinuxApp final : public StartupPlatform {
public:
  // On the thread that becomes the UI thread.
  LinuxApp();

  Result<Shell*> open_shell() override;
  void serve_commands(HostState& state) override;
  Result<> create_pet_window() override;
  Result<> create_tray(TrayHandlers handlers) override;
  std::unique_ptr<InputHook> input_hook() override;
  void when_tray_shown(std::function<void()> then) override;
  int run_event_loop() override;
  [[noreturn]] int close(int exit_code) override;

private:
  MainLoopQueue queue_;
  UiThread ui_;
  AppIcon icon_;
  std::unique_ptr<WebRuntime> runtime_;
  std::unique_ptr<LinuxShell> shell_;
  std::unique_ptr<SniTray> tray_;  // none without a session bus
};

}  // namespace mimble::linux_shell
