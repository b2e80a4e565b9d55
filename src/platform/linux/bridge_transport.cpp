#include "platform/linux/bridge_transport.h"

#include <string>

namespace mimble::gtk {
namespace {

std::string handler(std::string_view name) {
  return "window.webkit && window.webkit.messageHandlers && window.webkit.messageHandlers[" +
         script_string(name) + "]";
}

}  // namespace

BridgeTransport bridge_transport() {
  BridgeTransport transport;
  transport.post = "(() => {\n    const channel = " + handler(kMessageHandlerName) +
                   ";\n    return channel && channel.postMessage.bind(channel);\n  })()";
  // The host answers each request with the batch as the text of the request's refusal (it
  // makes no script values), and the next request goes out at once; after an answer that is
  // not a batch (there should be none) the host is asked again a second later. Captured
  // before page script runs, like everything the bridge calls.
  transport.receive = "(() => {\n    const channel = " + handler(kPullHandlerName) + R"JS(;
    if (!channel) return undefined;
    const pull = channel.postMessage.bind(channel);
    const apply = Reflect.apply;
    const then = Promise.prototype.then;
    const hasOwn = Object.prototype.hasOwnProperty;
    const later = setTimeout;
    const textOf = (refusal) =>
      refusal !== null && typeof refusal === "object" && apply(hasOwn, refusal, ["message"])
        ? refusal.message : undefined;
    return (take, key) => {
      const answered = (text) => { if (take(text)) next(); else later(next, 1000); };
      const next = () => {
        try {
          apply(then, pull(key), [() => answered(null), (refusal) => answered(textOf(refusal))]);
        } catch {
          later(next, 1000);
        }
      };
      next();
    };
  })())JS";
  return transport;
}

}  // namespace mimble::gtk
