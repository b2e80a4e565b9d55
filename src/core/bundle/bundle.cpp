#include "core/bundle/bundle.h"

#include <algorithm>

#include "core/bundle/brotli.h"
#include "core/bundle/path.h"
#include "core/bundle/mime.h"

namespace mimble {
namespace {

const BundleEntry* find_entry(std::span<const BundleEntry> table, std::string_view path) {
  const auto it = std::ranges::lower_bound(table, path, {}, &BundleEntry::path);
  return it != table.end() && it->path == path ? &*it : nullptr;
}

Result<std::string> decode(const BundleEntry& entry) {
  switch (entry.encoding) {
    case BundleEncoding::Stored:
      if (entry.data_size != entry.size) {
        return fail(std::string(entry.path) + " is not of its recorded size");
      }
      return std::string(reinterpret_cast<const char*>(entry.data), entry.data_size);
    case BundleEncoding::Brotli:
      return decode_brotli(entry);
  }
  return fail(std::string(entry.path) + " has an unknown encoding");
}

}  // namespace

Result<Asset> lookup_asset(std::span<const BundleEntry> table, std::string_view request_path) {
  const auto key = resolve_bundle_path(
      request_path, [&](std::string_view path) { return find_entry(table, path) != nullptr; });
  if (!key) return fail("the page bundle has no index.html");
  const BundleEntry* entry = find_entry(table, *key);
  auto body = decode(*entry);
  if (!body) return fail("the page bundle is broken: " + body.error());
  return Asset{entry->path, mime_type_for(entry->path), std::move(*body)};
}

Result<Asset> lookup_asset(std::string_view request_path) {
  return lookup_asset(bundle_entries(), request_path);
}

}  // namespace mimble
