#pragma once
// One web view that shows a page of the app origin with the page bridge injected, under the
// security rules every web view of Mimble follows (web_view_rules.h). It carries the page's
// texts to the page's channel and the host's batches back, and reloads a page whose web
// process crashed while the shell's budget allows. It fills a window of its own
// (native_window.h). UI thread only.
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <memory>
#include <string_view>
#include <vector>

#include "core/app/app.h"
#include "core/app/window.h"
#include "core/bridge/page_channel.h"
#include "core/bridge/page_view.h"
#include "platform/linux/handle.h"
#include "platform/linux/web_environment.h"

namespace mimble::gtk {

class WebView final : public PageView {
public:
  // The view, loading the page of `config` with `bridge_script` injected. The widget is
  // floating until a container takes it.
  static Result<std::unique_ptr<WebView>> create(const WindowConfig& config, std::string_view bridge_script,
                                                 WebEnvironment& environment, WindowEvents& events,
                                                 PageChannel& channel);
  ~WebView() override;
  WebView(const WebView&) = delete;
  WebView& operator=(const WebView&) = delete;

  GtkWidget* widget() const { return GTK_WIDGET(view_.get()); }

  // PageView
  void answer(std::string batch) override;
  void wake_after(std::chrono::milliseconds delay) override;

private:
  WebView(WindowEvents& events, PageChannel& channel) : events_(events), channel_(channel) {}
  void forget_page();

  void on_script_message(WebKitUserContentManager*, WebKitJavascriptResult* result);
  gboolean on_pull(WebKitUserContentManager*, JSCValue* value, WebKitScriptMessageReply* reply);
  void on_load_changed(WebKitWebView*, WebKitLoadEvent event);
  void on_web_process_terminated(WebKitWebView* web_view, WebKitWebProcessTerminationReason);
  gboolean on_wake();
  bool shows_app_origin() const;

  WindowEvents& events_;
  PageChannel& channel_;
  GRef<WebKitWebView> view_;  // a reference of our own besides the window's
  GRef<WebKitUserContentManager> content_;
  // The page's waiting request for the host's messages.
  Handle<WebKitScriptMessageReply, webkit_script_message_reply_unref> pull_;
  Timeout wake_;
  // Last: disconnected before anything above goes away.
  std::vector<SignalConnection> connections_;
};

}  // namespace mimble::gtk
