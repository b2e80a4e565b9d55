#pragma once
// Which bundle entry answers a request path. Pure: it sees only whether the bundle holds a
// key, so a request path can never reach the file system.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace mimble {

inline constexpr std::string_view kBundleFallback = "index.html";

// The candidate keys for a request path, in the order they are tried:
//   anything from the first "?" or "#" on is dropped (a query or fragment never names a
//   file; the platform normally passes the path alone);
//   one trailing "/" is removed; an empty path means "index.html"; otherwise one leading "/"
//   is removed; then the path itself, the path + ".html", the path + "/index.html", and
//   finally "index.html".
// Paths are compared as given: no percent-decoding and no "." or ".." folding, so "/../x"
// is simply a key the bundle does not hold.
// Returns the first candidate `contains` accepts, or nothing when not even "index.html" is
// held (a broken bundle).
std::optional<std::string> resolve_bundle_path(
    std::string_view request_path, const std::function<bool(std::string_view)>& contains);

}  // namespace mimble
