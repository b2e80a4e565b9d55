#pragma once
// Brotli decoding of bundle entries. A build that embeds its pages uncompressed has no
// Brotli decoder (brotli_none.cpp), and a compressed entry then fails to decode.
#include <string>

#include "core/bundle/table.h"
#include "core/base/result.h"

namespace mimble {

// The entry's body, exactly `entry.size` bytes.
Result<std::string> decode_brotli(const BundleEntry& entry);

}  // namespace mimble
