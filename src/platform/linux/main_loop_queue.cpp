#include "platform/linux/main_loop_queue.h"

#include <glib.h>

namespace mimble::gtk {
namespace {

gboolean run_task(gpointer data) {
  (*static_cast<std::function<void()>*>(data))();
  return G_SOURCE_REMOVE;
}

void free_task(gpointer data) { delete static_cast<std::function<void()>*>(data); }

}  // namespace

void MainLoopQueue::enqueue(std::function<void()> task) {
  // g_idle_add_full is safe from any thread; equal priorities keep the call order, and a
  // source never dispatched is still freed when the context goes.
  g_idle_add_full(G_PRIORITY_DEFAULT, run_task, new std::function<void()>(std::move(task)),
                  free_task);
}

}  // namespace mimble::gtk
