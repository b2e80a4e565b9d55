#include "core/startup.h"

#include <cstdlib>
#include <ostream>
#include <string>

#include "core/input_listener.h"

namespace mimble {
namespace {

int failed(std::ostream& err, const std::string& what) {
  err << "mimble: " << what << "\n" << std::flush;
  return EXIT_FAILURE;
}

}  // namespace

int run_mimble(StartupPlatform& platform, std::ostream& err) {
  const auto opened = platform.open_shell();
  if (!opened) {
    err << "error while running Mimble: " << opened.error() << "\n" << std::flush;
    return EXIT_FAILURE;
  }
  Shell& shell = **opened;
  HostState state(shell);
  platform.serve_commands(state);

  if (const auto pet = platform.create_pet_window(); !pet) {
    return failed(err, "cannot create the pet window: " + pet.error());
  }

  TrayHandlers handlers;
  handlers.on_menu = [&state, &shell](std::string_view id) { on_menu_event(state, shell, id); };
  handlers.on_tray = [&state](const TrayEvent& event) { on_tray_event(state, event); };
  if (const auto tray = platform.create_tray(std::move(handlers)); !tray) {
    return failed(err, "setup failed: " + tray.error());
  }
  if (const auto listening = start_listener(state, shell, platform.input_hook()); !listening) {
    return failed(err, "cannot start the input listener: " + listening.error());
  }

  platform.when_tray_shown([&state, &shell] {
    if (state.hidden()) return;  // Ctrl+Alt+H in the first moments keeps it hidden
    shell.pet_show();
    shell.pet_set_always_on_top(true);
  });

  return platform.close(platform.run_event_loop());
}

}  // namespace mimble
