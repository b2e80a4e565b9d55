#pragma once
// The pages' own origin, app://main: the custom scheme serving the embedded bundle. Only
// this origin may be shown, receives the bridge and may post to it.
#include <string>
#include <string_view>

namespace mimble::gtk {

inline constexpr const char* kAppScheme = "app";
inline constexpr const char* kAppHost = "main";

// "app://main/<path>"
std::string app_url(std::string_view path);

// True when `uri` (absolute) belongs to app://main: the scheme and host match exactly, with
// no user info or port.
bool is_app_origin(const char* uri);

}  // namespace mimble::gtk
