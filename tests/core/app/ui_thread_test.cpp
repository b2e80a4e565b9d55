#include "core/app/ui_thread.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/manual_queue.h"

namespace mimble {
namespace {

using test::ManualQueue;

TEST(UiThread, OnTheUiThreadWorkRunsAtOnceUnlessItsOwnerIsGone) {
  ManualQueue queue;
  const UiThread ui(queue);
  EXPECT_TRUE(ui.is_current());
  std::vector<std::string> ran;
  auto owner = std::make_shared<int>(0);
  ui.post(owner, [&] { ran.push_back("post"); });
  ui.run_and_wait(owner, [&] { ran.push_back("wait"); });
  std::weak_ptr<int> gone = std::make_shared<int>(0);
  ui.post(gone, [&] { ran.push_back("gone"); });
  EXPECT_EQ(ran, (std::vector<std::string>{"post", "wait"}));
  EXPECT_EQ(queue.size(), 0u);
}

TEST(UiThread, DeferredWorkWaitsForTheLoopEvenOnTheUiThread) {
  ManualQueue queue;
  const UiThread ui(queue);
  std::vector<std::string> ran;
  auto owner = std::make_shared<int>(0);
  ui.defer(owner, [&] { ran.push_back("first"); });
  ui.defer(owner, [&] { ran.push_back("second"); });
  auto gone = std::make_shared<int>(0);
  ui.defer(gone, [&] { ran.push_back("gone"); });
  gone.reset();
  EXPECT_TRUE(ran.empty());
  queue.run_all();
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
}

TEST(UiThread, FromAnotherThreadWorkIsQueuedInOrderAndSkippedOnceItsOwnerIsGone) {
  ManualQueue queue;
  const UiThread ui(queue);
  std::vector<int> ran;
  auto owner = std::make_shared<int>(0);
  std::thread([&] {
    EXPECT_FALSE(ui.is_current());
    for (int i = 1; i <= 3; ++i) ui.post(owner, [&ran, i] { ran.push_back(i); });
  }).join();
  EXPECT_TRUE(ran.empty());
  queue.run_all();
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));

  std::thread([&] { ui.post(owner, [&ran] { ran.push_back(4); }); }).join();
  owner.reset();
  queue.run_all();
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
}

TEST(UiThread, AWaitEndsWhenTheWorkRunsOrCanNeverRun) {
  for (const bool loop_ends : {false, true}) {
    ManualQueue queue;
    const UiThread ui(queue);
    auto owner = std::make_shared<int>(0);
    bool ran = false;
    std::thread waiter([&] { ui.run_and_wait(owner, [&] { ran = true; }); });
    while (queue.size() == 0) std::this_thread::yield();
    if (loop_ends) {
      queue.drop_all();
    } else {
      queue.run_all();
    }
    waiter.join();  // would hang if the wait did not end
    EXPECT_EQ(ran, !loop_ends);
  }
}

}  // namespace
}  // namespace mimble
