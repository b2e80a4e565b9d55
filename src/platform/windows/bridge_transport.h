#pragma once
// How the page bridge talks to the host in WebView2. The bridge script posts through two
// channels, its messages and its requests for the host's messages (bridge_protocol.h,
// bridge_outbox.h); WebView2 gives a page one: window.chrome.webview.postMessage, answered
// with PostWebMessageAsString. The script injected before the bridge carries both channels
// over it, each text marked with the channel it is for, and hands a request the host's answer
// the way the bridge expects it.
#include <optional>
#include <string>
#include <string_view>

namespace mimble::windows_shell {

enum class Channel { Message, Pull };

// The whole document-start script for a window: the transport, then the bridge.
std::string bridge_script_for_webview2(std::string_view label, std::string_view sender_key);

struct Posted {
  Channel channel;
  std::string_view text;  // still starting with the sender key
};
// Which channel a posted text is for; nothing for a text no bridge of ours posts.
std::optional<Posted> open_channel(std::string_view posted);

}  // namespace mimble::windows_shell
