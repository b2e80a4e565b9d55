#pragma once
// Hands work to the UI thread. Only that thread touches windows and web views; every other
// thread posts closures here. The rules (run at once on the UI thread, in call order from
// elsewhere, nothing once the owner is gone, waiting without hanging when the loop has
// ended) live here; a platform supplies only its loop's queue.
#include <functional>
#include <memory>
#include <thread>

namespace mimble {

// The platform's primitive: its event loop's queue of closures.
class UiQueue {
public:
  virtual ~UiQueue() = default;
  // Any thread. Runs `task` once on the UI thread, from the event loop, in call order. A task
  // still queued when the loop ends is destroyed without running; either way it is destroyed.
  virtual void enqueue(std::function<void()> task) = 0;
};

class UiThread {
public:
  // Called on the UI thread, before any other thread may post. `queue` outlives every copy.
  explicit UiThread(UiQueue& queue) : queue_(&queue), id_(std::this_thread::get_id()) {}

  bool is_current() const { return std::this_thread::get_id() == id_; }

  // Runs `work` on the UI thread: at once when called there, otherwise from the event loop,
  // in call order. The closure does nothing if `owner` is gone by the time it runs.
  void post(std::weak_ptr<const void> owner, std::function<void()> work) const;

  // Runs `work` from the event loop, later, even when called on the UI thread: for what must
  // not happen inside the caller (an object dropping itself from its own handler). Nothing if
  // `owner` is gone by then.
  void defer(std::weak_ptr<const void> owner, std::function<void()> work) const;

  // Runs `work` on the UI thread and returns once it has run (or was dropped because
  // `owner` went away or the event loop ended first).
  void run_and_wait(std::weak_ptr<const void> owner, std::function<void()> work) const;

private:
  UiQueue* queue_;
  std::thread::id id_;
};

}  // namespace mimble
