#include "core/bundle/brotli.h"

namespace mimble {

Result<std::string> decode_brotli(const BundleEntry& entry) {
  return fail(std::string(entry.path) + " is compressed, and this build has no Brotli decoder");
}

}  // namespace mimble
