#pragma once
// The one WebView2 environment both windows share (so they share local storage), and a new
// one when its browser process has gone: every view of the old one went with it, and each
// asks for the new one to be created again in. UI thread only.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/base/result.h"
#include "platform/windows/handle.h"
#include "platform/windows/webview2.h"
#include "platform/windows/webview2_loader.h"

namespace mimble::win32 {

class WebEnvironment {
public:
  using Ready = std::function<void(webview2::ICoreWebView2Environment*)>;

  // Starts the runtime with its data in `folder` and waits for it in a message loop of its
  // own (the runtime answers through this thread's messages). `runtime` outlives the object.
  static Result<std::unique_ptr<WebEnvironment>> start(const WebViewRuntime& runtime, std::wstring folder);

  webview2::ICoreWebView2Environment* current() const { return current_.get(); }

  // `failed` lost its browser process: `ready` gets a working environment, the one that
  // replaced it already or a new one once it has started (or nullptr when none can be).
  // Several views asking at once share one new environment.
  void renew(webview2::ICoreWebView2Environment* failed, Ready ready);

private:
  WebEnvironment(const WebViewRuntime& runtime, std::wstring folder) : runtime_(runtime), folder_(std::move(folder)) {}
  void started(HRESULT error, webview2::ICoreWebView2Environment* made);

  const WebViewRuntime& runtime_;
  std::wstring folder_;
  ComPtr<webview2::ICoreWebView2Environment> current_;
  std::vector<Ready> waiting_;  // non-empty while a new one is starting
  std::shared_ptr<const int> alive_ = std::make_shared<const int>(0);
};

}  // namespace mimble::win32
