#include "platform/linux/window_system.h"

#include <gtk/gtk.h>

#include "core/app/app.h"
#include "platform/linux/native_window.h"
#include "platform/linux/web_view.h"

namespace mimble::gtk {

Result<WindowParts> NativeWindowSystem::create_window(const WindowConfig& config, std::string_view bridge_script,
                                                   WindowEvents& events, PageChannel& channel,
                                                   std::optional<PhysicalRect> pet) {
  const bool pet_window = config.label == kPetWindow.label;
  auto window = NativeWindow::create(config, events, pet, pet_window ? pet_surface_ : PetSurface{});
  if (!window) return window.failure();
  auto view = WebView::create(config, bridge_script, environment_, events, channel);
  if (!view) return view.failure();
  (*window)->fill_with((*view)->widget());
  if (pet_window) pet_ = GRef<GtkWindow>::share((*window)->gtk_window());
  (*window)->show_as_configured(config);
  return WindowParts{std::move(*window), std::move(*view)};
}

int NativeWindowSystem::run_loop() {
  gtk_main();
  return exit_code_;
}

bool NativeWindowSystem::end_loop(int exit_code) {
  if (gtk_main_level() == 0) return false;
  exit_code_ = exit_code;
  gtk_main_quit();
  return true;
}

}  // namespace mimble::gtk
