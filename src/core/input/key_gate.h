#pragma once
// Which key events reach the pages while the session is locked, and after. While it is
// locked none do: the listener hears the lock screen's keys too, the password among them. A
// key pressed before the lock and released during it is owed to the pages as a release when
// the session comes back, as after another program's grab; a key pressed during the lock is
// the pages' only from its next press, so its release, whenever it comes, is not theirs. Pure;
// one caller at a time.
#include <set>
#include <vector>

namespace mimble {

class KeyGate {
public:
  // Whether the event of key `vk` (its Windows code) goes to the pages; `blocked` while the
  // session is locked.
  bool pass(unsigned vk, bool down, bool blocked);
  // The keys whose releases are owed to the pages now that the block has ended, each once.
  std::vector<unsigned> reopen();

private:
  std::set<unsigned> page_held_;  // pressed and passed, not yet released to the pages
  std::set<unsigned> pressed_while_blocked_;
  std::set<unsigned> owed_releases_;
};

}  // namespace mimble
