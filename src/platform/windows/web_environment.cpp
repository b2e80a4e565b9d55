#include "platform/windows/web_environment.h"

#include "platform/windows/com_callback.h"
#include "platform/windows/hresult.h"

namespace mimble::win32 {

using webview2::ICoreWebView2Environment;

Result<std::unique_ptr<WebEnvironment>> WebEnvironment::start(const WebViewRuntime& runtime, std::wstring folder) {
  std::unique_ptr<WebEnvironment> self(new WebEnvironment(runtime, std::move(folder)));
  struct Outcome {
    bool done = false;
    HRESULT error = S_OK;
  };
  auto outcome = std::make_shared<Outcome>();
  WebEnvironment* environment = self.get();
  auto handler = completion<ICoreWebView2Environment*>(
      webview2::IID_CreateEnvironmentCompletedHandler,
      [outcome, environment](HRESULT error, ICoreWebView2Environment* made) {
        if (outcome->done) return S_OK;
        outcome->done = true;
        outcome->error = FAILED(error) ? error : (made ? S_OK : E_POINTER);
        if (SUCCEEDED(outcome->error)) environment->current_ = ComPtr<ICoreWebView2Environment>::share(made);
        return S_OK;
      });
  if (const HRESULT started = runtime.create_environment(self->folder_, handler.get()); FAILED(started)) {
    return fail("the WebView2 runtime did not start (" + hresult_text(started) + ")");
  }
  MSG message;
  while (!outcome->done && GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  if (!outcome->done) outcome->error = E_ABORT;
  outcome->done = true;  // a late answer finds nothing to fill
  if (FAILED(outcome->error)) {
    return fail("the WebView2 runtime did not start (" + hresult_text(outcome->error) + ")");
  }
  return self;
}

void WebEnvironment::renew(ICoreWebView2Environment* failed, Ready ready) {
  if (failed != current_.get() && current_) {
    ready(current_.get());  // replaced already
    return;
  }
  waiting_.push_back(std::move(ready));
  if (waiting_.size() > 1) return;  // one is starting
  current_.reset();
  const std::weak_ptr<const void> alive = alive_;
  auto handler = completion<ICoreWebView2Environment*>(
      webview2::IID_CreateEnvironmentCompletedHandler, [alive, this](HRESULT error, ICoreWebView2Environment* made) {
        if (!alive.expired()) started(error, made);
        return S_OK;
      });
  if (const HRESULT started_now = runtime_.create_environment(folder_, handler.get()); FAILED(started_now)) {
    started(started_now, nullptr);
  }
}

void WebEnvironment::started(HRESULT error, ICoreWebView2Environment* made) {
  if (SUCCEEDED(error) && made) current_ = ComPtr<ICoreWebView2Environment>::share(made);
  for (auto& ready : std::exchange(waiting_, {})) ready(current_.get());
}

}  // namespace mimble::win32
