#pragma once
// The pages' own origin on Windows, http://mimble.localhost: every request to it is answered
// by the host from the embedded bundle (a "*.localhost" name never leaves the computer and
// counts as a secure context). Only this origin may be shown, receives the bridge and may
// post to it.
#include <optional>
#include <string>
#include <string_view>

namespace mimble::win32 {

inline constexpr std::wstring_view kAppOrigin = L"http://mimble.localhost";
// The filter under which the web view hands us every request of the origin.
inline constexpr std::wstring_view kAppRequestFilter = L"http://mimble.localhost/*";

// "http://mimble.localhost/<path>"
std::wstring app_url(std::string_view path);

// The path (with any query) of an address of the app origin, or nothing for any other
// address: scheme and host must match exactly (ASCII case aside), with no user info and no
// port, and the origin must end there.
std::optional<std::wstring_view> app_path(std::wstring_view uri);

inline bool is_app_origin(std::wstring_view uri) { return app_path(uri).has_value(); }

}  // namespace mimble::win32
