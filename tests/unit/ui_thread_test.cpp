#include "core/ui_thread.h"

#include <gtest/gtest.h>

#include <deque>
#include <mutex>
#include <string>
#include <vector>

namespace mimble {
namespace {

// The platform's queue, run by hand: the test's thread is the UI thread.
class ManualQueue : public UiQueue {
public:
  void enqueue(std::function<void()> task) override {
    const std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
  }
  std::size_t size() {
    const std::lock_guard lock(mutex_);
    return tasks_.size();
  }
  void run_all() {
    for (auto task = take(); task; task = take()) task();
  }
  // The loop ends: queued tasks are destroyed without running.
  void drop_all() {
    const std::lock_guard lock(mutex_);
    tasks_.clear();
  }

private:
  std::function<void()> take() {
    const std::lock_guard lock(mutex_);
    if (tasks_.empty()) return nullptr;
    auto task = std::move(tasks_.front());
    tasks_.pop_front();
    return task;
  }

  std::mutex mutex_;
  std::deque<std::function<void()>> tasks_;
};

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
