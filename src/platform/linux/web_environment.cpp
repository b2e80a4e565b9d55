#include "platform/linux/web_environment.h"

#include "platform/linux/app_resources.h"
#include "platform/linux/data_folder.h"

namespace mimble::gtk {
namespace {

void refuse_download(WebKitWebContext*, WebKitDownload* download, gpointer) {
  // Pages never download anything; whatever starts one is stopped before it writes.
  webkit_download_cancel(download);
}

}  // namespace

Result<std::unique_ptr<WebEnvironment>> WebEnvironment::create(Storage storage) {
  std::unique_ptr<WebEnvironment> environment(new WebEnvironment());
  // Local storage lives in the web view's own store under $XDG_DATA_HOME/mimble; the host
  // itself writes nothing.
  if (storage == Storage::Kept) {
    const std::string data_dir = data_folder();
    GCharPtr cache_dir(g_build_filename(g_get_user_cache_dir(), "mimble", nullptr));
    environment->data_manager_ = GRef<WebKitWebsiteDataManager>::adopt(webkit_website_data_manager_new(
        "base-data-directory", data_dir.c_str(), "base-cache-directory", cache_dir.get(), nullptr));
  } else {
    environment->data_manager_ = GRef<WebKitWebsiteDataManager>::adopt(webkit_website_data_manager_new_ephemeral());
  }
  if (!environment->data_manager_) return fail("cannot create the website data manager");
  environment->context_ = GRef<WebKitWebContext>::adopt(
      webkit_web_context_new_with_website_data_manager(environment->data_manager_.get()));
  if (!environment->context_) return fail("cannot create the web context");
  WebKitWebContext* context = environment->context_.get();
  // Two small local pages: no page cache or disk cache to speak of is worth its memory.
  webkit_web_context_set_cache_model(context, WEBKIT_CACHE_MODEL_DOCUMENT_VIEWER);
  serve_app_resources(context);
  g_signal_connect(context, "download-started", G_CALLBACK(refuse_download), nullptr);
  return environment;
}

}  // namespace mimble::gtk
