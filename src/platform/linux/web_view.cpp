#include "platform/linux/web_view.h"

#include "platform/linux/app_origin.h"
#include "platform/linux/bridge_transport.h"
#include "platform/linux/web_view_rules.h"

namespace mimble::gtk {

Result<std::unique_ptr<WebView>> WebView::create(const WindowConfig& config, std::string_view bridge_script,
                                                 WebEnvironment& environment, WindowEvents& events,
                                                 PageChannel& channel) {
  std::unique_ptr<WebView> self(new WebView(events, channel));
  // Each web view has its own content manager (its own bridge with its own label); the web
  // context, and with it local storage, is shared.
  self->content_ = GRef<WebKitUserContentManager>::adopt(webkit_user_content_manager_new());
  WebKitUserContentManager* content = self->content_.get();
  const std::string handler(kMessageHandlerName);
  const std::string pull_handler(kPullHandlerName);
  WebView* owner = self.get();
  self->connections_.push_back(
      connect<&WebView::on_script_message>(content, ("script-message-received::" + handler).c_str(), owner));
  self->connections_.push_back(
      connect<&WebView::on_pull>(content, ("script-message-with-reply-received::" + pull_handler).c_str(), owner));
  if (!webkit_user_content_manager_register_script_message_handler(content, handler.c_str()) ||
      !webkit_user_content_manager_register_script_message_handler_with_reply(content, pull_handler.c_str(),
                                                                             nullptr)) {
    return fail("cannot register the page bridge");
  }
  const std::string origin_pattern = app_url("*");
  const char* allow[] = {origin_pattern.c_str(), nullptr};
  const std::string script(bridge_script);
  using ScriptPtr = Handle<WebKitUserScript, webkit_user_script_unref>;
  ScriptPtr user_script(webkit_user_script_new(script.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                               WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, allow,
                                               nullptr));
  webkit_user_content_manager_add_script(content, user_script.get());

  GtkWidget* view = GTK_WIDGET(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", environment.context(),
                                            "user-content-manager", content, nullptr));
  if (!view) return fail("cannot create the web view of " + std::string(config.label));
  self->view_ = GRef<WebKitWebView>::adopt(WEBKIT_WEB_VIEW(g_object_ref_sink(view)));
  apply_web_view_rules(self->view_.get(), config);

  self->connections_.push_back(
      connect<&WebView::on_web_process_terminated>(view, "web-process-terminated", owner));
  self->connections_.push_back(connect<&WebView::on_load_changed>(view, "load-changed", owner));

  const std::string url = app_url(config.page);
  webkit_web_view_load_uri(self->view_.get(), url.c_str());
  return self;
}

WebView::~WebView() { connections_.clear(); }

bool WebView::shows_app_origin() const { return is_app_origin(webkit_web_view_get_uri(view_.get())); }

void WebView::answer(std::string batch) {
  if (!pull_) return;
  // The batch travels as the reply's message text, which the page reads from the rejection.
  // A reply value would be a JavaScript value of a context in this process: WebKit's own
  // context for script messages is let go after a quiet while, and a value kept for a waiting
  // request then held the last reference to it, so answering destroyed that engine at an
  // arbitrary moment and crashed; a context of our own would keep every batch until its rare
  // collections. Text needs no context at all.
  webkit_script_message_reply_return_error_message(pull_.get(), batch.c_str());
  pull_.reset();
}

void WebView::wake_after(std::chrono::milliseconds delay) {
  wake_.start_ms<&WebView::on_wake>(static_cast<guint>(delay.count()), this);
}

gboolean WebView::on_wake() {
  channel_.woken();
  return G_SOURCE_REMOVE;
}

void WebView::forget_page() {
  wake_.cancel();
  pull_.reset();  // unanswered: the page it came from is gone
  channel_.page_gone();
}

void WebView::on_script_message(WebKitUserContentManager*, WebKitJavascriptResult* result) {
  // Only the top frame of a page of the app origin may talk to the host: the view's address
  // says the page's origin; the channel checks the sender key, which only the bridge has.
  if (!shows_app_origin()) return;
  JSCValue* value = webkit_javascript_result_get_js_value(result);
  if (!value || !jsc_value_is_string(value)) return;
  GCharPtr text(jsc_value_to_string(value));
  if (text) channel_.posted(text.get());
}

gboolean WebView::on_pull(WebKitUserContentManager*, JSCValue* value, WebKitScriptMessageReply* reply) {
  // As for every message: only the bridge of the top frame of a page of the app origin may
  // ask. Anything else is answered with an error, so the reply is not left open.
  GCharPtr text(jsc_value_is_string(value) ? jsc_value_to_string(value) : nullptr);
  if (!shows_app_origin() || !text || !channel_.is_request(text.get())) {
    webkit_script_message_reply_return_error_message(reply, "not the page's bridge");
    return TRUE;
  }
  // A page keeps one request waiting; a second one takes the place of the first, which is
  // answered first.
  if (pull_) channel_.answer_waiting();
  pull_.reset(webkit_script_message_reply_ref(reply));
  channel_.pulled();
  return TRUE;
}

void WebView::on_load_changed(WebKitWebView*, WebKitLoadEvent event) {
  // Nothing queued for the page that is going away is for the one that comes next.
  if (event == WEBKIT_LOAD_STARTED) forget_page();
  if (event == WEBKIT_LOAD_FINISHED) events_.page_loaded();
}

void WebView::on_web_process_terminated(WebKitWebView* web_view, WebKitWebProcessTerminationReason) {
  forget_page();
  // A crashed page would leave an empty window; the shell's budget says whether to reload.
  if (events_.page_failed()) webkit_web_view_reload(web_view);
}

}  // namespace mimble::gtk
