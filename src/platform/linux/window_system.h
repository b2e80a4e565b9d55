#pragma once
// Mimble's windows on Linux: a GTK window (native_window.h) filled by a WebKitGTK web view
// (web_view.h) of the one shared web environment, and GTK's main loop.
#include "core/app/window.h"
#include "platform/linux/bridge_transport.h"
#include "platform/linux/web_environment.h"

namespace mimble::gtk {

class NativeWindowSystem final : public WindowSystem {
public:
  // UI thread, after gtk_init. `environment` outlives the system.
  NativeWindowSystem(WebEnvironment& environment, UiThread ui) : environment_(environment), ui_(ui) {}

  UiThread ui_thread() const override { return ui_; }
  const BridgeTransport& bridge_transport() const override { return transport_; }
  Result<WindowParts> create_window(const WindowConfig& config, std::string_view bridge_script,
                                    WindowEvents& events, PageChannel& channel,
                                    std::optional<PhysicalRect> pet) override;
  int run_loop() override;
  bool end_loop(int exit_code) override;

private:
  WebEnvironment& environment_;
  UiThread ui_;
  const BridgeTransport transport_ = gtk::bridge_transport();
  int exit_code_ = 0;
};

}  // namespace mimble::gtk
