#pragma once
// The embedded page bundle as the build generates it: one entry per file of the built pages,
// sorted by path, each stored as it is or Brotli-compressed (the build's choice). Paths run
// from the bundle root without a leading "/" ("index.html", "assets/index-1a2b.js").
#include <cstddef>
#include <span>
#include <string_view>

namespace mimble {

enum class BundleEncoding : unsigned char { Stored, Brotli };

struct BundleEntry {
  std::string_view path;
  BundleEncoding encoding;
  const unsigned char* data;  // as embedded
  std::size_t data_size;
  std::size_t size;  // decoded
};

// Defined by the generated source; sorted by path (byte order), no duplicates.
std::span<const BundleEntry> bundle_entries();

}  // namespace mimble
