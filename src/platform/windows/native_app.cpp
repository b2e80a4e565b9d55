#include "platform/windows/native_app.h"

#include <windows.h>
#include <objbase.h>
#include <shobjidl.h>

#include <cstdio>
#include <iostream>

#include "core/app/app.h"
#include "platform/windows/app_icon.h"
#include "platform/windows/data_folder.h"
#include "platform/windows/desktop_watch.h"
#include "platform/windows/input/win_input_hook.h"
#include "platform/windows/missing_runtime.h"
#include "platform/windows/text.h"

namespace mimble::win32 {

NativeApp::NativeApp() : ui_(queue_) {}

bool NativeApp::hand_over_to_running_copy() {
  instance_ = SingleInstance::claim();
  return !instance_;
}

void NativeApp::on_later_start(std::function<void()> later_start) {
  if (instance_) instance_->on_later_start(std::move(later_start));
}

Result<WindowSystem*> NativeApp::open_shell() {
  // The id the Start-menu shortcut carries (the installer's), so the two count as one app.
  SetCurrentProcessExplicitAppUserModelID(widen(kApp.identifier).c_str());
  // WebView2 lives in a single-threaded apartment.
  if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) return fail("COM cannot be initialised");
  auto runtime = WebViewRuntime::find();
  if (!runtime) {
    show_missing_runtime(runtime.error());
    return runtime.failure();
  }
  runtime_ = std::make_unique<WebViewRuntime>(std::move(*runtime));
  auto folder = data_folder();
  if (!folder) return folder.failure();
  auto environment = WebEnvironment::start(*runtime_, std::move(*folder));
  if (!environment) {
    show_missing_runtime(environment.error());
    return environment.failure();
  }
  environment_ = std::move(*environment);
  windows_ = std::make_unique<NativeWindowSystem>(ui_, environment_.get());
  return windows_.get();
}

Result<Tray*> NativeApp::create_tray(TrayHandlers handlers) {
  // Asked to end (by the installer) the program ends as the tray's Quit ends it.
  if (instance_) instance_->on_quit([on_menu = handlers.on_menu] { on_menu(kMenuQuit); });
  auto tray = TrayIcon::create(app_icon_small(), widen(kTrayTooltip), std::move(handlers));
  if (!tray) return tray.failure();
  tray_ = std::move(*tray);
  return static_cast<Tray*>(tray_.get());
}

std::unique_ptr<InputHook> NativeApp::input_hook() { return std::make_unique<WinInputHook>(); }

std::unique_ptr<DesktopWatch> NativeApp::watch_desktop(HostState& state) {
  return std::make_unique<NativeDesktopWatch>(state, windows_ ? windows_->pet_window() : nullptr, std::cerr);
}

// Shell_NotifyIcon has shown the icon by the time it returns.
void NativeApp::when_tray_shown(std::function<void()> then) { then(); }

void NativeApp::close_tray() {
  if (instance_) instance_->on_quit(nullptr);
  tray_.reset();
}

int NativeApp::end(int exit_code) {
  // Leave without running the static destructors under the listener thread, which never
  // stops.
  std::fflush(nullptr);
  ExitProcess(static_cast<UINT>(exit_code));
}

}  // namespace mimble::win32
