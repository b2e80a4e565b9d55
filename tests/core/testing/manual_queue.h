#pragma once
// The platform's queue of the UI thread, run by hand: the test's thread is the UI thread.
#include <deque>
#include <functional>
#include <mutex>

#include "core/app/ui_thread.h"

namespace mimble::test {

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

}  // namespace mimble::test
