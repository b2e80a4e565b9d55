#pragma once
// Mimble's windows on Windows: a Win32 window (native_window.h) filled by a WebView2 web view
// (web_view.h) of the one shared environment, and the message loop.
#include <windows.h>

#include "core/app/window.h"
#include "platform/windows/bridge_transport.h"
#include "platform/windows/web_environment.h"

namespace mimble::win32 {

class NativeWindowSystem final : public WindowSystem {
public:
  // UI thread. `environments` outlives the system; none (tests): the windows hold no web view.
  NativeWindowSystem(UiThread ui, WebEnvironment* environments) : ui_(ui), environments_(environments) {}

  UiThread ui_thread() const override { return ui_; }
  const BridgeTransport& bridge_transport() const override { return transport_; }
  Result<WindowParts> create_window(const WindowConfig& config, std::string_view bridge_script,
                                    WindowEvents& events, PageChannel& channel,
                                    std::optional<PhysicalRect> pet) override;
  int run_loop() override;
  bool end_loop(int exit_code) override;

  // The pet's window, once it is made; none before.
  HWND pet_window() const { return pet_window_; }

private:
  UiThread ui_;
  HWND pet_window_ = nullptr;
  const BridgeTransport transport_ = win32::bridge_transport();
  WebEnvironment* environments_;
};

}  // namespace mimble::win32
