#include "platform/linux/ui_thread.h"

#include <glib.h>

#include <chrono>
#include <future>

namespace mimble::linux_shell {
namespace {

struct Posted {
  std::weak_ptr<const void> owner;
  std::function<void()> work;
};

gboolean run_posted(gpointer data) {
  auto* posted = static_cast<Posted*>(data);
  if (auto owner = posted->owner.lock()) posted->work();
  return G_SOURCE_REMOVE;
}

void free_posted(gpointer data) { delete static_cast<Posted*>(data); }

}  // namespace

void UiThread::post(std::weak_ptr<const void> owner, std::function<void()> work) const {
  if (is_current()) {
    if (auto alive = owner.lock()) work();
    return;
  }
  // g_idle_add_full is safe from any thread and dispatches in the default main context,
  // which only the UI thread runs; equal priorities keep the call order.
  g_idle_add_full(G_PRIORITY_DEFAULT, run_posted, new Posted{std::move(owner), std::move(work)},
                  free_posted);
}

void UiThread::run_and_wait(std::weak_ptr<const void> owner, std::function<void()> work) const {
  if (is_current()) {
    if (auto alive = owner.lock()) work();
    return;
  }
  // The promise is kept alive by the closure itself: when the source is freed without
  // running (the loop ended) the promise breaks and the wait ends too.
  auto done = std::make_shared<std::promise<void>>();
  auto finished = done->get_future();
  post(std::move(owner), [done = std::move(done), work = std::move(work)]() {
    work();
    done->set_value();
  });
  finished.wait();
}

}  // namespace mimble::linux_shell
