#pragma once
// Serves the embedded page bundle: resolve a request path, decode the entry on request.
#include <span>
#include <string>
#include <string_view>

#include "core/bundle/table.h"
#include "core/base/result.h"

namespace mimble {

struct Asset {
  std::string_view path;  // the bundle key that answered, e.g. "index.html"
  std::string_view mime;
  std::string body;  // decoded
};

// The asset for a request path of the app scheme (path only, e.g. "/assets/x.js"). A path
// the bundle does not hold yields the entry page. Fails only when the bundle is broken
// (no "index.html", or an entry that does not decode to its recorded size).
Result<Asset> lookup_asset(std::string_view request_path);

// The same against any table sorted by path; lookup_asset uses the embedded one.
Result<Asset> lookup_asset(std::span<const BundleEntry> table, std::string_view request_path);

}  // namespace mimble
