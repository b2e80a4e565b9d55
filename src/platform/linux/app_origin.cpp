#include "platform/linux/app_origin.h"

#include <glib.h>

#include "platform/linux/handle.h"

namespace mimble::gtk {

std::string app_url(std::string_view path) {
  std::string url = std::string(kAppScheme) + "://" + kAppHost + "/";
  if (!path.empty() && path.front() == '/') path.remove_prefix(1);
  url += path;
  return url;
}

bool is_app_origin(const char* uri) {
  if (!uri) return false;
  using UriPtr = Handle<GUri, g_uri_unref>;
  UriPtr parsed(g_uri_parse(uri, G_URI_FLAGS_NONE, nullptr));
  if (!parsed) return false;
  const char* scheme = g_uri_get_scheme(parsed.get());
  const char* host = g_uri_get_host(parsed.get());
  return scheme && host && g_ascii_strcasecmp(scheme, kAppScheme) == 0 &&
         g_strcmp0(host, kAppHost) == 0 && g_uri_get_userinfo(parsed.get()) == nullptr &&
         g_uri_get_port(parsed.get()) == -1;
}

}  // namespace mimble::gtk
