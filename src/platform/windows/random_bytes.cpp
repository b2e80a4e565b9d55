// The system's preferred random source, through BCryptGenRandom.
#include "core/base/random_bytes.h"

#include <windows.h>
#include <bcrypt.h>

namespace mimble {

bool fill_random(std::span<unsigned char> bytes) {
  return BCRYPT_SUCCESS(BCryptGenRandom(nullptr, bytes.data(), static_cast<ULONG>(bytes.size()),
                                        BCRYPT_USE_SYSTEM_PREFERRED_RNG));
}

}  // namespace mimble
