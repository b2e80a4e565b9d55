#include "platform/windows/bridge_transport.h"

#include "core/bridge_protocol.h"
#include "core/bridge_script.h"

namespace mimble::windows_shell {
namespace {

constexpr char kMessageMark = 'm';
constexpr char kPullMark = 'p';

// Runs first, in the top frame only (child frames get no bridge). It captures the web view's
// channel before any page script runs, and offers the bridge the two handlers it looks for;
// a request's promise is refused with the host's answer as its message, as the bridge reads
// it. The handlers exist only under the names the bridge asks for.
constexpr std::string_view kTransport = R"JS(
  "use strict";
  if (window !== window.top) return;
  const webview = window.chrome && window.chrome.webview;
  if (!webview || typeof webview.postMessage !== "function") return;
  const post = webview.postMessage.bind(webview);
  const PromiseCtor = Promise;
  let refuse = null;  // the waiting request's
  webview.addEventListener("message", (event) => {
    const data = event.data;
    if (typeof data !== "string" || refuse === null) return;
    const answer = refuse;
    refuse = null;
    answer({ __proto__: null, message: data });
  });
  const channel = (send) => Object.freeze({ __proto__: null, postMessage: send });
  const handlers = { __proto__: null };
  handlers[HANDLER] = channel((text) => { post(MESSAGE_MARK + text); });
  handlers[PULL_HANDLER] = channel((text) => new PromiseCtor((resolve, reject) => {
    refuse = reject;
    post(PULL_MARK + text);
  }));
  Object.defineProperty(window, "webkit", {
    enumerable: false, writable: false, configurable: false,
    value: Object.freeze({ __proto__: null, messageHandlers: Object.freeze(handlers) }),
  });
)JS";

// A JavaScript string literal of one of our fixed ASCII names.
std::string literal(std::string_view name) { return "\"" + std::string(name) + "\""; }

}  // namespace

std::string bridge_script_for_webview2(std::string_view label, std::string_view sender_key) {
  std::string script = "(() => {\n  const HANDLER = " + literal(kMessageHandlerName) + ";\n";
  script += "  const PULL_HANDLER = " + literal(kPullHandlerName) + ";\n";
  script += "  const MESSAGE_MARK = " + literal(std::string_view(&kMessageMark, 1)) + ";\n";
  script += "  const PULL_MARK = " + literal(std::string_view(&kPullMark, 1)) + ";\n";
  script += kTransport;
  script += "})();\n";
  return script + bridge_script(label, sender_key);
}

std::optional<Posted> open_channel(std::string_view posted) {
  if (posted.empty()) return std::nullopt;
  const char mark = posted.front();
  posted.remove_prefix(1);
  if (mark == kMessageMark) return Posted{Channel::Message, posted};
  if (mark == kPullMark) return Posted{Channel::Pull, posted};
  return std::nullopt;
}

}  // namespace mimble::windows_shell
