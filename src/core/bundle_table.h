#pragma once
// The embedded page bundle as the build generates it: one Brotli-compressed entry per file of
// the built pages, sorted by path. Paths run from the bundle root without a leading "/"
// ("index.html", "assets/index-1a2b.js").
#include <cstddef>
#include <span>
#include <string_view>

namespace mimble {

struct BundleEntry {
  std::string_view path;
  const unsigned char* compressed;
  std::size_t compressed_size;
  std::size_t size;  // decoded
};

// Defined by the generated source; sorted by path (byte order), no duplicates.
std::span<const BundleEntry> bundle_entries();

}  // namespace mimble
