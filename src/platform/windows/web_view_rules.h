#pragma once
// The security rules every web view of Mimble follows, whatever page it shows: only the app
// origin may be shown (in the view and in its frames), and new windows, downloads, the context
// menu, the developer tools, host objects and the browser's own keys (reload, find, print,
// history) are refused. A transparent window's view draws no background of its own. UI thread.
#include "core/app/app.h"
#include "platform/windows/webview2.h"

namespace mimble::win32 {

// Once the view exists, before it loads anything: its settings and its refusals, for the
// view's whole life. The first error of the runtime, if any.
HRESULT apply_web_view_rules(webview2::ICoreWebView2& view, webview2::ICoreWebView2Controller& controller,
                             const WindowConfig& config);

// Refuses a navigation of the view or of a frame that leaves the app origin.
HRESULT keep_to_app_origin(webview2::ICoreWebView2NavigationStartingEventArgs& args);

}  // namespace mimble::win32
