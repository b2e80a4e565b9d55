#pragma once
// One WebView2 web view filling a window: it shows a page of the app origin, served from the
// embedded bundle (app_resources.h), with the page bridge injected at document creation,
// under the security rules every web view of Mimble follows (web_view_rules.h). It carries
// the page's texts to the page's channel and the host's batches back. The view is created
// asynchronously; messages for the page wait in the channel meanwhile. A page whose process
// failed is reloaded, and a view whose browser process has gone is created again in a new
// environment, while the shell's budget allows (WindowEvents::page_failed). UI thread only.
#include <windows.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/app/app.h"
#include "core/app/window.h"
#include "core/base/result.h"
#include "core/bridge/page_channel.h"
#include "core/bridge/page_view.h"
#include "platform/windows/handle.h"
#include "platform/windows/web_environment.h"
#include "platform/windows/webview2.h"

namespace mimble::win32 {

class WebView final : public PageView {
public:
  // The view could not be created or set up; the window stays empty.
  using OnFailed = std::function<void(const std::string&)>;

  // Starts creating the view in `parent` (which must outlive it), to show the page of
  // `config` with `bridge_script` added at document creation. `environments` and `events`
  // outlive the view.
  static std::unique_ptr<WebView> create(WebEnvironment& environments, HWND parent, const WindowConfig& config,
                                         std::string_view bridge_script, PageChannel& channel, WindowEvents& events,
                                         OnFailed on_failed);
  ~WebView() override;
  WebView(const WebView&) = delete;
  WebView& operator=(const WebView&) = delete;

  // PageView
  void answer(std::string batch) override;
  void wake_after(std::chrono::milliseconds delay) override;

  // The parent's client area changed.
  void fit(RECT client);
  // The parent got the keyboard focus: the page takes it.
  void take_focus();
  // The parent is being shown or hidden. A hidden view draws nothing and its page's timers
  // slow down, as in a hidden tab: the runtime does not follow its parent window by itself.
  void show(bool shown);

private:
  WebView(WebEnvironment& environments, HWND parent, const WindowConfig& config, std::string_view bridge_script,
          PageChannel& channel, WindowEvents& events, OnFailed on_failed);
  void start(webview2::ICoreWebView2Environment& environment);
  HRESULT on_created(HRESULT error, webview2::ICoreWebView2Controller* controller);
  HRESULT set_up();
  void on_process_failed(webview2::ProcessFailedKind kind);
  void on_posted(webview2::ICoreWebView2WebMessageReceivedEventArgs& args);
  static void CALLBACK on_wake(HWND, UINT, UINT_PTR, DWORD);
  void report_failure(const std::string& what, HRESULT error);

  WebEnvironment& environments_;
  ComPtr<webview2::ICoreWebView2Environment> environment_;  // the one the view lives in
  HWND parent_;
  WindowConfig config_;
  std::wstring script_;
  PageChannel& channel_;
  WindowEvents& events_;
  OnFailed on_failed_;
  ComPtr<webview2::ICoreWebView2Controller> controller_;
  ComPtr<webview2::ICoreWebView2> view_;
  // Callbacks of the runtime hold this weakly and do nothing once the view is gone.
  std::shared_ptr<const int> alive_ = std::make_shared<const int>(0);
};

}  // namespace mimble::win32
