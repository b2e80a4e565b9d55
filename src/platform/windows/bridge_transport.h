#pragma once
// How the page bridge reaches the host in WebView2: the page posts its texts with
// window.chrome.webview.postMessage, and asks for the host's messages by posting its sender
// key alone (a message of the bridge is never empty); the host answers such a request, as soon
// as it has anything, with one batch through PostWebMessageAsString (core/bridge/outbox.h). Only in
// the top frame: child frames get no bridge.
#include "core/bridge/script.h"

namespace mimble::win32 {

BridgeTransport bridge_transport();

}  // namespace mimble::win32
