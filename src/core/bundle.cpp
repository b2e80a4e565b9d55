#include "core/bundle.h"

#include <algorithm>

#ifndef MIMBLE_BUNDLE_STORED
#include <brotli/decode.h>
#endif

#include "core/bundle_path.h"
#include "core/mime.h"

namespace mimble {
namespace {

const BundleEntry* find_entry(std::span<const BundleEntry> table, std::string_view path) {
  const auto it = std::ranges::lower_bound(table, path, {}, &BundleEntry::path);
  return it != table.end() && it->path == path ? &*it : nullptr;
}

std::optional<std::string> decode(const BundleEntry& entry) {
#ifdef MIMBLE_BUNDLE_STORED
  // A build without a Brotli decoder embeds each file as it is (cmake/embed_pages_plain.cmake).
  if (entry.compressed_size != entry.size) return std::nullopt;
  return std::string(reinterpret_cast<const char*>(entry.compressed), entry.size);
#else
  std::string body(entry.size, '\0');
  std::size_t decoded = body.size();
  // One shot into a buffer of the recorded size: a corrupt entry, or one that would decode
  // to more or less than recorded, fails here instead of being served half.
  const auto result = BrotliDecoderDecompress(
      entry.compressed_size, entry.compressed, &decoded,
      reinterpret_cast<std::uint8_t*>(body.data()));
  if (result != BROTLI_DECODER_RESULT_SUCCESS || decoded != entry.size) return std::nullopt;
  return body;
#endif
}

}  // namespace

std::optional<Asset> lookup_asset(std::span<const BundleEntry> table,
                                  std::string_view request_path) {
  const auto key = resolve_bundle_path(
      request_path, [&](std::string_view path) { return find_entry(table, path) != nullptr; });
  if (!key) return std::nullopt;
  const BundleEntry* entry = find_entry(table, *key);
  auto body = decode(*entry);
  if (!body) return std::nullopt;
  return Asset{entry->path, mime_type_for(entry->path), std::move(*body)};
}

std::optional<Asset> lookup_asset(std::string_view request_path) {
  return lookup_asset(bundle_entries(), request_path);
}

}  // namespace mimble
