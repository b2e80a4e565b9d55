#include "core/input/throttle.h"

#include <algorithm>

namespace mimble {

bool MoveThrottle::admits(MonoTime now) const {
  const MonoTime elapsed = std::max(now - last_sent_, MonoTime::zero());
  return elapsed >= kMoveInterval;
}

}  // namespace mimble
