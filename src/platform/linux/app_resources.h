#pragma once
// Answers app://main/ requests from the embedded page bundle. The request path only ever
// selects a bundle entry: nothing reaches the file system.
#include <webkit2/webkit2.h>

namespace mimble::gtk {

void serve_app_resources(WebKitWebContext* context);

}  // namespace mimble::gtk
