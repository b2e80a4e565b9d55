#pragma once
// Mimble's windows on Linux: a GTK window (native_window.h) filled by a WebKitGTK web view
// (web_view.h) of the one shared web environment, and GTK's main loop.
#include <gtk/gtk.h>

#include "core/app/window.h"
#include "platform/linux/bridge_transport.h"
#include "platform/linux/handle.h"
#include "platform/linux/native_window.h"
#include "platform/linux/web_environment.h"

namespace mimble::gtk {

class NativeWindowSystem final : public WindowSystem {
public:
  // UI thread, after gtk_init. `environment` outlives the system.
  NativeWindowSystem(WebEnvironment& environment, UiThread ui, PetSurface pet_surface)
      : environment_(environment), ui_(ui), pet_surface_(pet_surface) {}

  UiThread ui_thread() const override { return ui_; }
  const BridgeTransport& bridge_transport() const override { return transport_; }
  Result<WindowParts> create_window(const WindowConfig& config, std::string_view bridge_script,
                                    WindowEvents& events, PageChannel& channel,
                                    std::optional<PhysicalRect> pet) override;
  int run_loop() override;
  bool end_loop(int exit_code) override;

  // The pet's window once it is created (shown or not), for what watches it from outside;
  // null before.
  GtkWindow* pet_window() const { return pet_.get(); }

private:
  WebEnvironment& environment_;
  UiThread ui_;
  PetSurface pet_surface_;
  const BridgeTransport transport_ = gtk::bridge_transport();
  int exit_code_ = 0;
  GRef<GtkWindow> pet_;  // kept, so that it can be asked about even once it is closed
};

}  // namespace mimble::gtk
