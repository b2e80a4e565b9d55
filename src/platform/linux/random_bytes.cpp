// The kernel's random source, through getrandom(2).
#include "core/base/random_bytes.h"

#include <sys/random.h>

#include <cerrno>

namespace mimble {

bool fill_random(std::span<unsigned char> bytes) {
  std::size_t got = 0;
  while (got < bytes.size()) {
    const ssize_t n = getrandom(bytes.data() + got, bytes.size() - got, 0);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    got += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace mimble
