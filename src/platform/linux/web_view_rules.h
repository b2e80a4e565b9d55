#pragma once
// The security rules every web view of Mimble follows, whatever page it shows: only the app
// origin may be shown (in the view and in its frames), and new windows, downloads,
// permissions, the context menu and the developer tools are refused. A transparent window's
// view draws no background of its own. UI thread.
#include <webkit2/webkit2.h>

#include "core/app/app.h"

namespace mimble::gtk {

// Before the view loads anything: its settings and its refusals, for the view's whole life.
void apply_web_view_rules(WebKitWebView* view, const WindowConfig& config);

}  // namespace mimble::gtk
