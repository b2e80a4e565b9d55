#include "platform/linux/linux_app.h"

#include <gtk/gtk.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>

#include "platform/linux/painting.h"
#include "platform/linux/session_bus.h"
#include "platform/linux/storage_check.h"
#include "platform/linux/x11_input_hook.h"

namespace mimble::linux_shell {
namespace {

void use_icon_for_windows(const AppIcon& icon) {
  if (icon.images.empty()) {
    gtk_window_set_default_icon_name(kFallbackIconName);
    return;
  }
  GList* list = nullptr;
  for (const auto& image : icon.images) list = g_list_append(list, image.get());
  gtk_window_set_default_icon_list(list);  // takes its own references
  g_list_free(list);
}

}  // namespace

LinuxApp::LinuxApp() : ui_(queue_) {}

Result<Shell*> LinuxApp::open_shell() {
  forgo_private_session_bus();
  if (!gtk_init_check(nullptr, nullptr)) {
    return fail(std::string("cannot open the display") +
                (g_getenv("DISPLAY") ? "" : " (DISPLAY is not set)"));
  }
  g_set_prgname(std::string(kApp.identifier).c_str());
  g_set_application_name(std::string(kApp.product_name).c_str());
  icon_ = load_app_icon();
  use_icon_for_windows(icon_);

  choose_painting();
  auto runtime = WebRuntime::create();
  if (!runtime) return runtime.failure();
  runtime_ = std::move(*runtime);
  const std::string folder = data_folder();
  if (const auto storage = check_storage(folder); !storage) {
    std::cerr << "mimble: settings cannot be saved in " << folder << ": " << storage.error()
              << "; changes last only until Mimble quits\n";
  }
  shell_ = std::make_unique<LinuxShell>(*runtime_, ui_);
  return shell_.get();
}

void LinuxApp::serve_commands(HostState& state) { shell_->attach(state); }

Result<> LinuxApp::create_pet_window() { return shell_->create_pet(); }

Result<> LinuxApp::create_tray(TrayHandlers handlers) {
  auto tray = SniTray::create(icon_, std::move(handlers));
  if (!tray) return tray.failure();
  tray_ = std::move(*tray);
  if (!tray_) return {};
  shell_->set_lock_item([tray = tray_.get()](bool checked) { tray->set_checked(kMenuLock, checked); });
  shell_->set_trouble_report([tray = tray_.get()](std::string text) { tray->set_trouble(std::move(text)); });
  return {};
}

std::unique_ptr<InputHook> LinuxApp::input_hook() { return std::make_unique<X11InputHook>(); }

void LinuxApp::when_tray_shown(std::function<void()> then) {
  if (tray_) {
    tray_->when_ready(std::move(then));
  } else {
    then();
  }
}

int LinuxApp::run_event_loop() { return shell_->run(); }

int LinuxApp::close(int exit_code) {
  // Close the windows and the tray on this thread, then leave without running the static
  // destructors under the listener thread, which never stops.
  shell_->set_lock_item(nullptr);
  shell_->set_trouble_report(nullptr);
  tray_.reset();
  shell_->close_windows();
  while (gtk_events_pending()) gtk_main_iteration_do(FALSE);
  std::fflush(nullptr);
  _exit(exit_code);
}

}  // namespace mimble::linux_shell
