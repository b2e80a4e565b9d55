#pragma once
// The start-up primitives on Linux: GTK and the shared web environment (on the X server, also
// in a Wayland session), the StatusNotifierItem tray, the input hook (the X server's, or the
// kernel's devices in a Wayland session), what is watched of the desktop, and the end of the
// process.
#include <memory>
#include <vector>

#include "core/app/startup.h"
#include "core/app/ui_thread.h"
#include "platform/linux/app_icon.h"
#include "platform/linux/input/control_keys.h"
#include "platform/linux/main_loop_queue.h"
#include "platform/linux/native_autostart.h"
#include "platform/linux/settings_lock.h"
#include "platform/linux/single_instance.h"
#include "platform/linux/tray_icon.h"
#include "platform/linux/web_environment.h"
#include "platform/linux/window_system.h"

namespace mimble::gtk {

class NativeApp final : public StartupPlatform {
public:
  // On the thread that becomes the UI thread.
  NativeApp();

  // One copy per desktop session, over the session bus (single_instance.h).
  bool hand_over_to_running_copy() override;
  void on_later_start(std::function<void()> later_start) override;
  Autostart& autostart() override { return autostart_; }
  Result<WindowSystem*> open_shell() override;
  Result<Tray*> create_tray(TrayHandlers handlers) override;
  std::unique_ptr<InputHook> input_hook() override;
  std::vector<Notice> notices() const override;
  // The session's lock and the screen saver over D-Bus, full-screen windows on the X server
  // (desktop_watch.h).
  std::unique_ptr<DesktopWatch> watch_desktop(HostState& state) override;
  void when_tray_shown(std::function<void()> then) override;
  void close_tray() override;
  [[noreturn]] int end(int exit_code) override;

private:
  // A Wayland session's hook: the kernel's devices, or the session's X server.
  std::unique_ptr<InputHook> wayland_hook();

  MainLoopQueue queue_;
  UiThread ui_;
  std::unique_ptr<SingleInstance> instance_;     // none when this start handed over
  std::unique_ptr<SettingsLock> settings_lock_;  // held until the process ends
  AppIcon icon_;
  std::unique_ptr<WebEnvironment> environment_;
  std::unique_ptr<NativeWindowSystem> windows_;
  std::unique_ptr<TrayIcon> tray_;  // none without a session bus
  NativeAutostart autostart_ = NativeAutostart::for_this_program();
  bool wayland_session_ = false;
  bool layered_pet_ = false;  // the pet is a layer surface of GTK's Wayland backend
  ControlKeys control_keys_;  // as the hook hears them, in a Wayland session
  std::vector<Notice> notices_;
};

}  // namespace mimble::gtk
