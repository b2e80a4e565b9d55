#include "platform/linux/linux_app.h"

#include <gtk/gtk.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <memory>
#include <system_error>
#include <thread>

#include "core/host_state.h"
#include "core/input_listener.h"
#include "core/tray_menu.h"
#include "platform/linux/app_icon.h"
#include "platform/linux/linux_shell.h"
#include "platform/linux/painting.h"
#include "platform/linux/session_bus.h"
#include "platform/linux/settings_lock.h"
#include "platform/linux/single_instance.h"
#include "platform/linux/sni_tray.h"
#include "platform/linux/storage_check.h"
#include "platform/linux/x11_input_hook.h"

namespace mimble::linux_shell {
namespace {

int fail(const std::string& what) {
  std::cerr << "mimble: " << what << "\n";
  return EXIT_FAILURE;
}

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

// Everything the listener thread uses. The thread runs until the process ends, so it shares
// ownership and nothing it touches is ever freed under it.
struct Core {
  std::unique_ptr<WebRuntime> runtime;
  std::unique_ptr<LinuxShell> shell;
  std::unique_ptr<HostState> state;
};

}  // namespace

int run_app() {
  const UiThread ui;
  forgo_private_session_bus();
  // A second start hands over to the running copy before it opens anything.
  const auto instance = SingleInstance::claim(std::string(kApp.identifier));
  if (!instance) return EXIT_SUCCESS;
  if (!gtk_init_check(nullptr, nullptr)) {
    std::cerr << "error while running Mimble: cannot open the display"
              << (g_getenv("DISPLAY") ? "" : " (DISPLAY is not set)") << "\n";
    return EXIT_FAILURE;
  }
  g_set_prgname(std::string(kApp.identifier).c_str());
  g_set_application_name(std::string(kApp.product_name).c_str());
  const AppIcon icon = load_app_icon();
  use_icon_for_windows(icon);

  auto core = std::make_shared<Core>();
  choose_painting();
  const SettingsLock settings_lock(data_folder());  // held until the process ends
  if (settings_lock.busy()) {
    std::cerr << "mimble: another running Mimble keeps its settings in " << data_folder()
              << "; this one's changes last only until it quits\n";
  }
  auto runtime = WebRuntime::create(settings_lock.busy() ? Storage::UntilQuit : Storage::Kept);
  if (auto* error = std::get_if<std::string>(&runtime)) {
    std::cerr << "error while running Mimble: " << *error << "\n";
    return EXIT_FAILURE;
  }
  core->runtime = std::move(std::get<std::unique_ptr<WebRuntime>>(runtime));
  if (const std::string folder = data_folder(); auto problem = storage_problem(folder)) {
    std::cerr << "mimble: settings cannot be saved in " << folder << ": " << *problem
              << "; changes last only until Mimble quits\n";
  }
  core->shell = std::make_unique<LinuxShell>(*core->runtime, ui);
  core->state = std::make_unique<HostState>(*core->shell);
  LinuxShell& shell = *core->shell;
  HostState& state = *core->state;
  shell.attach(state);
  instance->on_activate([&state, &shell] { on_menu_event(state, shell, kMenuDashboard); });

  // The pet window: invisible, unfocused, loading the page entry.
  if (auto error = shell.create_pet()) return fail("cannot create the pet window: " + *error);

  // Setup: the tray menu and icon (the lock item kept for set_locked), then the listener.
  SniTray::Handlers handlers;
  handlers.on_menu = [&state, &shell](std::string_view id) { on_menu_event(state, shell, id); };
  handlers.on_tray = [&state](const TrayEvent& event) { on_tray_event(state, event); };
  auto tray_result = SniTray::create(icon, std::move(handlers));
  if (auto* error = std::get_if<std::string>(&tray_result)) {
    return fail("setup failed: " + *error);
  }
  std::unique_ptr<SniTray> tray = std::move(std::get<std::unique_ptr<SniTray>>(tray_result));
  if (tray) {
    shell.set_lock_item([tray = tray.get()](bool checked) { tray->set_checked(kMenuLock, checked); });
  }
  try {
    std::thread([core] {
      X11InputHook hook;
      InputListener listener(*core->state, *core->shell);
      run_listener(hook, listener);
    }).detach();
  } catch (const std::system_error& error) {
    return fail(std::string("cannot start the input listener: ") + error.what());
  }

  // Shown only once the tray icon exists and the listener runs.
  const auto show_pet = [&state, &shell] {
    if (state.hidden()) return;
    if (WebWindow* pet = shell.pet()) {
      pet->show_quietly();
      pet->set_keep_above(true);
    }
  };
  if (tray) {
    tray->when_ready(show_pet);
    shell.set_trouble_report([tray = tray.get()](std::string text) { tray->set_trouble(std::move(text)); });
  } else {
    show_pet();
  }

  const int code = shell.run();
  // Close the windows and the tray on this thread, then leave without running the static
  // destructors under the listener thread, which never stops.
  instance->on_activate(nullptr);
  shell.set_lock_item(nullptr);
  shell.set_trouble_report(nullptr);
  tray.reset();
  shell.close_windows();
  while (gtk_events_pending()) gtk_main_iteration_do(FALSE);
  std::fflush(nullptr);
  _exit(code);
}

}  // namespace mimble::linux_shell
