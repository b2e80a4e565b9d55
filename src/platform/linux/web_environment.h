#pragma once
// The one web context both windows share (so they share local storage), persisted in the
// data folder (data_folder.h), with the app origin served from the embedded page bundle
// (app_resources.h) and every download refused.
#include <webkit2/webkit2.h>

#include <memory>

#include "core/app/app.h"
#include "core/base/result.h"
#include "platform/linux/handle.h"

namespace mimble::gtk {

// Where local storage goes: the data folder, or memory only (another running copy owns the
// folder, settings_lock.h).
enum class Storage { Kept, UntilQuit };

class WebEnvironment {
public:
  // UI thread, after gtk_init. Fails with the reason as text.
  static Result<std::unique_ptr<WebEnvironment>> create(Storage storage = Storage::Kept);

  WebKitWebContext* context() const { return context_.get(); }

private:
  WebEnvironment() = default;
  GRef<WebKitWebsiteDataManager> data_manager_;
  GRef<WebKitWebContext> context_;
};

}  // namespace mimble::gtk
