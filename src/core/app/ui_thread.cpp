#include "core/app/ui_thread.h"

#include <future>

namespace mimble {

void UiThread::post(std::weak_ptr<const void> owner, std::function<void()> work) const {
  if (is_current()) {
    if (auto alive = owner.lock()) work();
    return;
  }
  defer(std::move(owner), std::move(work));
}

void UiThread::defer(std::weak_ptr<const void> owner, std::function<void()> work) const {
  queue_->enqueue([owner = std::move(owner), work = std::move(work)] {
    if (auto alive = owner.lock()) work();
  });
}

void UiThread::run_and_wait(std::weak_ptr<const void> owner, std::function<void()> work) const {
  if (is_current()) {
    if (auto alive = owner.lock()) work();
    return;
  }
  // The promise is kept alive by the closure itself: when the task is destroyed without
  // running (the loop ended, or the owner went away) the promise breaks and the wait ends too.
  auto done = std::make_shared<std::promise<void>>();
  auto finished = done->get_future();
  post(std::move(owner), [done = std::move(done), work = std::move(work)]() {
    work();
    done->set_value();
  });
  finished.wait();
}

}  // namespace mimble
