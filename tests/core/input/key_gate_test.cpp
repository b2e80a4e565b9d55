// Keys against a locked session: nothing passes while it is locked; on return the releases of
// keys the pages held are owed, and a key pressed during the lock is not the pages'.
#include "core/input/key_gate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mimble {
namespace {

struct Step {
  char what;  // 'd' down, 'u' up, 'L' lock, 'U' unlock
  unsigned vk = 0;
};

// What the pages hear: "d65" and "u65" for passed events, "owed 65" for releases owed at unlock.
std::vector<std::string> play(const std::vector<Step>& steps) {
  KeyGate gate;
  bool blocked = false;
  std::vector<std::string> heard;
  for (const Step& step : steps) {
    if (step.what == 'L') {
      blocked = true;
    } else if (step.what == 'U') {
      blocked = false;
      for (unsigned vk : gate.reopen()) heard.push_back("owed " + std::to_string(vk));
    } else if (gate.pass(step.vk, step.what == 'd', blocked)) {
      heard.push_back(std::string(1, step.what) + std::to_string(step.vk));
    }
  }
  return heard;
}

TEST(KeyGate, NothingPassesWhileTheSessionIsLockedAndHeldKeysAreReconciledAfter) {
  struct Case {
    const char* what;
    std::vector<Step> steps;
    std::vector<std::string> heard;
  };
  const Case cases[] = {
      {"unlocked, everything passes, a release of a key never pressed too",
       {{'d', 65}, {'u', 65}, {'u', 66}}, {"d65", "u65", "u66"}},
      {"the password typed on the lock screen goes nowhere, nor does its later release",
       {{'L'}, {'d', 80}, {'u', 80}, {'d', 81}, {'U'}, {'u', 81}, {'d', 81}, {'u', 81}}, {"d81", "u81"}},
      {"a key held into the lock and let go there is released on return, once",
       {{'d', 16}, {'L'}, {'u', 16}, {'U'}, {'U'}}, {"d16", "owed 16"}},
      {"a key held across the lock, repeating there, is released when it comes up",
       {{'d', 66}, {'L'}, {'d', 66}, {'d', 66}, {'U'}, {'u', 66}}, {"d66", "u66"}},
      {"a key pressed again after the return is the pages' again",
       {{'d', 67}, {'L'}, {'u', 67}, {'d', 67}, {'U'}, {'u', 67}, {'d', 67}}, {"d67", "owed 67", "d67"}},
  };
  for (const Case& c : cases) EXPECT_EQ(play(c.steps), c.heard) << c.what;
}

}  // namespace
}  // namespace mimble
