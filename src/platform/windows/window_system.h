#pragma once
// Mimble's windows on Windows: a Win32 window (native_window.h) filled by a WebView2 web view
// (web_view.h) of the one shared environment, and the message loop.
#include "core/app/window.h"
#include "platform/windows/handle.h"
#include "platform/windows/webview2.h"

namespace mimble::windows_shell {

class Win32WindowSystem final : public WindowSystem {
public:
  // UI thread. `environment` may be empty (tests): the windows then hold no web view.
  Win32WindowSystem(UiThread ui, ComPtr<webview2::ICoreWebView2Environment> environment)
      : ui_(ui), environment_(std::move(environment)) {}

  UiThread ui_thread() const override { return ui_; }
  const BridgeTransport& bridge_transport() const override;
  Result<WindowParts> create_window(const WindowConfig& config, std::string_view bridge_script,
                                    WindowEvents& events, PageChannel& channel) override;
  int run_loop() override;
  bool end_loop(int exit_code) override;

private:
  UiThread ui_;
  ComPtr<webview2::ICoreWebView2Environment> environment_;
};

}  // namespace mimble::windows_shell
