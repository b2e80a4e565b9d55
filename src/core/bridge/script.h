#pragma once
// The page side of the bridge, injected by the host at document start into the top frame of
// pages of its own origin: it defines window.__MIMBLE__ {label, invoke, listen, emit}. The
// script is the same on every platform; only how it reaches the host differs, and that the
// platform supplies as a transport.
#include <string>
#include <string_view>

namespace mimble {

// How the bridge reaches the host in a platform's web view: two script expressions, the
// platform's own fixed text (never page data), each evaluated once where the script starts,
// before any page script runs. Either may yield a falsy value when the page has no host; the
// bridge is then not defined.
struct BridgeTransport {
  // A function posting one text to the host, for example
  // "window.chrome.webview.postMessage.bind(window.chrome.webview)".
  std::string post;
  // A function `(take, key) => void` that hands each batch of the host's messages, one JSON
  // array text, to `take` for the life of the page. `take` returns false for a text that is
  // not such a batch. `key` is the sender key, for anything the transport itself posts.
  std::string receive;
};

// The script for a window with this label. `sender_key` starts every message the script
// posts (protocol.h); page script never sees it.
std::string bridge_script(std::string_view label, std::string_view sender_key,
                          const BridgeTransport& transport);

// `text` as a script string literal, safe to place anywhere in a script (ASCII only).
std::string script_string(std::string_view text);

}  // namespace mimble
