#include "core/input/key_gate.h"

namespace mimble {

bool KeyGate::pass(unsigned vk, bool down, bool blocked) {
  if (blocked) {
    if (down) {
      // A key the pages hold repeats; any other was pressed during the lock.
      if (!page_held_.contains(vk)) pressed_while_blocked_.insert(vk);
    } else if (pressed_while_blocked_.erase(vk) == 0 && page_held_.erase(vk) > 0) {
      owed_releases_.insert(vk);
    }
    return false;
  }
  if (down) {
    pressed_while_blocked_.erase(vk);
    page_held_.insert(vk);
    return true;
  }
  if (pressed_while_blocked_.erase(vk) > 0) return false;
  page_held_.erase(vk);
  return true;
}

std::vector<unsigned> KeyGate::reopen() {
  std::vector<unsigned> owed(owed_releases_.begin(), owed_releases_.end());
  owed_releases_.clear();
  return owed;
}

}  // namespace mimble
