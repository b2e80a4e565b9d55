#include "core/bundle/path.h"

namespace mimble {

std::optional<std::string> resolve_bundle_path(
    std::string_view request_path, const std::function<bool(std::string_view)>& contains) {
  std::string_view path = request_path.substr(0, request_path.find_first_of("?#"));
  if (path.ends_with('/')) path.remove_suffix(1);
  if (path.empty()) {
    path = kBundleFallback;
  } else if (path.starts_with('/')) {
    path.remove_prefix(1);
  }

  std::string candidate(path);
  if (contains(candidate)) return candidate;
  candidate.append(".html");
  if (contains(candidate)) return candidate;
  candidate.assign(path).append("/index.html");
  if (contains(candidate)) return candidate;
  if (contains(kBundleFallback)) return std::string(kBundleFallback);
  return std::nullopt;
}

}  // namespace mimble
