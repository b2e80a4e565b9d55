#include "core/bridge/sender_key.h"

#include <array>

#include "core/base/random_bytes.h"

namespace mimble {

std::optional<std::string> new_sender_key() {
  std::array<unsigned char, 16> bytes{};
  if (!fill_random(bytes)) return std::nullopt;
  static constexpr char kHex[] = "0123456789abcdef";
  std::string key;
  key.reserve(2 * bytes.size());
  for (const unsigned char byte : bytes) {
    key += kHex[byte >> 4];
    key += kHex[byte & 15];
  }
  return key;
}

}  // namespace mimble
