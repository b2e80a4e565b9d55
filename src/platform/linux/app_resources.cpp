#include "platform/linux/app_resources.h"

#include <gio/gio.h>

#include <string>

#include "core/bundle/bundle.h"
#include "platform/linux/app_origin.h"
#include "platform/linux/handle.h"

namespace mimble::gtk {
namespace {

void finish_not_found(WebKitURISchemeRequest* request, const char* why) {
  const Handle<GError, g_error_free> error(g_error_new_literal(G_IO_ERROR, G_IO_ERROR_NOT_FOUND, why));
  webkit_uri_scheme_request_finish_error(request, error.get());
}

void serve(WebKitURISchemeRequest* request, gpointer) {
  if (!is_app_origin(webkit_uri_scheme_request_get_uri(request))) {
    finish_not_found(request, "not an app://main/ address");
    return;
  }
  const char* path = webkit_uri_scheme_request_get_path(request);
  auto asset = lookup_asset(path ? path : "/");
  if (!asset) {
    finish_not_found(request, asset.error().c_str());
    return;
  }
  const auto size = static_cast<gint64>(asset->body.size());
  // The body moves into heap memory that the GBytes frees when WebKit is done with it.
  auto* body = new std::string(std::move(asset->body));
  using BytesPtr = Handle<GBytes, g_bytes_unref>;
  BytesPtr bytes(g_bytes_new_with_free_func(
      body->data(), body->size(), [](gpointer p) { delete static_cast<std::string*>(p); }, body));
  auto stream = GRef<GInputStream>::adopt(g_memory_input_stream_new_from_bytes(bytes.get()));
  auto response = GRef<WebKitURISchemeResponse>::adopt(
      webkit_uri_scheme_response_new(stream.get(), size));
  // The exact type and nothing else: WebKit refuses a style sheet whose type is not exactly
  // text/css under nosniff, and the header set below replaces the response's own headers, so
  // it must carry the type itself. Text is UTF-8 by the documents' own declarations.
  const std::string type(asset->mime);
  webkit_uri_scheme_response_set_content_type(response.get(), type.c_str());
  webkit_uri_scheme_response_set_status(response.get(), 200, nullptr);
  SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  soup_message_headers_append(headers, "Content-Type", type.c_str());
  soup_message_headers_append(headers, "X-Content-Type-Options", "nosniff");
  soup_message_headers_append(headers, "Cache-Control", "no-cache");
  webkit_uri_scheme_response_set_http_headers(response.get(), headers);  // takes ownership
  webkit_uri_scheme_request_finish_with_response(request, response.get());
}

}  // namespace

void serve_app_resources(WebKitWebContext* context) {
  webkit_web_context_register_uri_scheme(context, kAppScheme, serve, nullptr, nullptr);
  WebKitSecurityManager* security = webkit_web_context_get_security_manager(context);
  // A secure context (local storage, module scripts) whose requests, including Vite's
  // crossorigin module scripts, pass the CORS checks for its own origin.
  webkit_security_manager_register_uri_scheme_as_secure(security, kAppScheme);
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, kAppScheme);
}

}  // namespace mimble::gtk
