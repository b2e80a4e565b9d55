#include "core/app/startup.h"

#include <cstdlib>
#include <ostream>
#include <string>

#include "core/app/desktop_shell.h"
#include "core/app/host_state.h"
#include "core/app/input_listener.h"

namespace mimble {
namespace {

int failed(std::ostream& err, const std::string& what) {
  err << "mimble: " << what << "\n" << std::flush;
  return EXIT_FAILURE;
}

}  // namespace

int run_mimble(StartupPlatform& platform, std::ostream& err) {
  if (platform.hand_over_to_running_copy()) return platform.end(EXIT_SUCCESS);
  const auto opened = platform.open_shell();
  if (!opened) {
    err << "error while running Mimble: " << opened.error() << "\n" << std::flush;
    return EXIT_FAILURE;
  }
  DesktopShell shell(**opened);
  HostState state(shell);
  state.use_autostart(&platform.autostart());
  shell.serve(state);

  if (const auto pet = shell.create_pet(); !pet) {
    return failed(err, "cannot create the pet window: " + pet.error());
  }

  TrayHandlers handlers;
  handlers.on_menu = [&state, &shell](std::string_view id) { on_menu_event(state, shell, id); };
  handlers.on_tray = [&state](const TrayEvent& event) { on_tray_event(state, event); };
  const auto tray = platform.create_tray(std::move(handlers));
  if (!tray) return failed(err, "setup failed: " + tray.error());
  shell.set_tray(*tray);
  platform.on_later_start([&state] { (void)state.open_dashboard(); });
  if (const auto listening = start_listener(state, shell, platform.input_hook()); !listening) {
    return failed(err, "cannot start the input listener: " + listening.error());
  }
  for (Notice& notice : platform.notices()) state.add_notice(std::move(notice));
  auto desktop = platform.watch_desktop(state);

  platform.when_tray_shown([&state, &shell] {
    if (state.hidden()) return;  // Ctrl+Alt+H in the first moments keeps it hidden
    shell.pet_show();
    shell.pet_set_keep_above(true);
  });

  const int exit_code = shell.run();
  desktop.reset();
  platform.on_later_start(nullptr);
  shell.set_tray(nullptr);
  platform.close_tray();
  shell.close_windows();
  return platform.end(exit_code);
}

}  // namespace mimble
