#include "platform/windows/bridge_transport.h"

#include <string>

namespace mimble::win32 {
namespace {

// The web view's channel of the top frame, captured before any page script runs.
constexpr const char* kChannel =
    "(window === window.top && window.chrome && window.chrome.webview) || undefined";

}  // namespace

BridgeTransport bridge_transport() {
  BridgeTransport transport;
  transport.post = std::string("(() => {\n    const channel = ") + kChannel +
                   ";\n    return channel && channel.postMessage.bind(channel);\n  })()";
  // After each batch the next request goes out at once; a text that is not a batch (there
  // should be none) is dropped, and the host asked again.
  transport.receive = std::string("(() => {\n    const channel = ") + kChannel + R"JS(;
    if (!channel) return undefined;
    const post = channel.postMessage.bind(channel);
    const listen = channel.addEventListener.bind(channel);
    return (take, key) => {
      listen("message", (event) => {
        take(event.data);
        post(key);
      });
      post(key);
    };
  })())JS";
  return transport;
}

}  // namespace mimble::win32
