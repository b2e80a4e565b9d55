#pragma once
// One WebView2 web view filling a window: it shows only the app origin, served from the
// embedded bundle, with the page bridge injected at document creation, a transparent
// background when the window is transparent, and no context menu, browser accelerator keys,
// other origins, new windows or downloads. It carries the page's texts to the page's channel
// and the host's batches back. The view is created asynchronously; messages for the page wait
// in the channel meanwhile. UI thread only.
#include <windows.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/app/app.h"
#include "core/base/result.h"
#include "core/bridge/page_channel.h"
#include "core/bridge/page_view.h"
#include "platform/windows/handle.h"
#include "platform/windows/webview2.h"

namespace mimble::windows_shell {

class WebView final : public PageView {
public:
  // The view could not be created or set up; the window stays empty.
  using OnFailed = std::function<void(const std::string&)>;

  // Starts creating the view in `parent` (which must outlive it), to show the page of
  // `config` with `bridge_script` added at document creation.
  static std::unique_ptr<WebView> create(webview2::ICoreWebView2Environment& environment, HWND parent,
                                         const WindowConfig& config, std::string_view bridge_script,
                                         PageChannel& channel, OnFailed on_failed);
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

private:
  WebView(webview2::ICoreWebView2Environment& environment, HWND parent, PageChannel& channel, OnFailed on_failed);
  HRESULT on_created(HRESULT error, webview2::ICoreWebView2Controller* controller, const WindowConfig& config,
                     const std::wstring& script);
  HRESULT set_up(const WindowConfig& config, const std::wstring& script);
  void on_posted(webview2::ICoreWebView2WebMessageReceivedEventArgs& args);
  static void CALLBACK on_wake(HWND, UINT, UINT_PTR, DWORD);
  void report_failure(const std::string& what, HRESULT error);

  ComPtr<webview2::ICoreWebView2Environment> environment_;
  HWND parent_;
  PageChannel& channel_;
  OnFailed on_failed_;
  ComPtr<webview2::ICoreWebView2Controller> controller_;
  ComPtr<webview2::ICoreWebView2> view_;
  // Callbacks of the runtime hold this weakly and do nothing once the view is gone.
  std::shared_ptr<const int> alive_ = std::make_shared<const int>(0);
};

}  // namespace mimble::windows_shell
