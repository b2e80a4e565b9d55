#pragma once
// Hands work to the UI thread (the thread running GTK's main loop). Only that thread touches
// windows and web views; every other thread posts closures here.
#include <functional>
#include <memory>
#include <thread>

namespace mimble::linux_shell {

class UiThread {
public:
  // Called on the UI thread, before any other thread may post.
  UiThread() : id_(std::this_thread::get_id()) {}

  bool is_current() const { return std::this_thread::get_id() == id_; }

  // Runs `work` on the UI thread: at once when called there, otherwise from the main loop, in
  // call order. The closure does nothing if `owner` is gone by the time it runs; a closure
  // still queued when the loop ends is freed without running.
  void post(std::weak_ptr<const void> owner, std::function<void()> work) const;

  // Runs `work` on the UI thread and returns once it has run (or was dropped because
  // `owner` went away or the main loop ended first).
  void run_and_wait(std::weak_ptr<const void> owner, std::function<void()> work) const;

private:
  std::thread::id id_;
};

}  // namespace mimble::linux_shell
