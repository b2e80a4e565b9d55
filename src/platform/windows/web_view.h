#pragma once
// One WebView2 web view filling a window: it shows only the app origin, served from the
// embedded bundle, with the page bridge injected at document creation, a transparent
// background when the window is transparent, and no context menu, browser accelerator keys,
// other origins, new windows or downloads. The view is created asynchronously; messages for
// the page wait in its outbox meanwhile. UI thread only.
#include <windows.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/app.h"
#include "core/bridge_outbox.h"
#include "core/result.h"
#include "platform/windows/handle.h"
#include "platform/windows/webview2.h"

namespace mimble::windows_shell {

class WebView {
public:
  struct Hooks {
    // A message the page's bridge posted (origin and sender key checked); returns the reply.
    std::function<std::optional<std::string>(std::string_view)> on_message;
    // The view could not be created or set up; the window stays empty.
    std::function<void(const std::string&)> on_failed;
  };

  // Starts creating the view in `parent` (which must outlive it). Fails at once only when the
  // page bridge cannot get its key.
  static Result<std::unique_ptr<WebView>> create(webview2::ICoreWebView2Environment& environment, HWND parent,
                                                 const WindowConfig& config, Hooks hooks);
  ~WebView();
  WebView(const WebView&) = delete;
  WebView& operator=(const WebView&) = delete;

  // Hands one host -> page message (a JSON text) to the page with its waiting request for
  // messages, or the next one it makes.
  void deliver(std::string message_json);
  // The parent's client area changed.
  void fit(RECT client);
  // The parent got the keyboard focus: the page takes it.
  void take_focus();

private:
  WebView(webview2::ICoreWebView2Environment& environment, HWND parent, Hooks hooks);
  HRESULT on_created(HRESULT error, webview2::ICoreWebView2Controller* controller, const WindowConfig& config);
  HRESULT set_up(const WindowConfig& config);
  void on_posted(webview2::ICoreWebView2WebMessageReceivedEventArgs& args);
  void answer_or_wait(bool ready, Outbox::Clock::time_point now);
  void answer_pull();
  static void CALLBACK on_held_move(HWND, UINT, UINT_PTR, DWORD);
  void report_failure(const std::string& what, HRESULT error);

  ComPtr<webview2::ICoreWebView2Environment> environment_;
  HWND parent_;
  Hooks hooks_;
  std::string sender_key_;
  ComPtr<webview2::ICoreWebView2Controller> controller_;
  ComPtr<webview2::ICoreWebView2> view_;
  Outbox outbox_;
  bool timer_ = false;
  // Callbacks of the runtime hold this weakly and do nothing once the view is gone.
  std::shared_ptr<const int> alive_ = std::make_shared<const int>(0);
};

}  // namespace mimble::windows_shell
