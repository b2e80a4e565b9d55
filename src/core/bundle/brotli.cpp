#include "core/bundle/brotli.h"

#include <brotli/decode.h>

#include <cstdint>

namespace mimble {

Result<std::string> decode_brotli(const BundleEntry& entry) {
  std::string body(entry.size, '\0');
  std::size_t decoded = body.size();
  // One shot into a buffer of the recorded size: a corrupt entry, or one that would decode
  // to more or less than recorded, fails here instead of being served half.
  const auto result = BrotliDecoderDecompress(entry.data_size, entry.data, &decoded,
                                              reinterpret_cast<std::uint8_t*>(body.data()));
  if (result != BROTLI_DECODER_RESULT_SUCCESS || decoded != entry.size) {
    return fail(std::string(entry.path) + " does not decode to its recorded size");
  }
  return body;
}

}  // namespace mimble
