#pragma once
// The UI thread's queue on Linux: closures run from GLib's default main context, which only
// the UI thread (running GTK's main loop) dispatches.
#include "core/app/ui_thread.h"

namespace mimble::gtk {

class MainLoopQueue final : public UiQueue {
public:
  void enqueue(std::function<void()> task) override;
};

}  // namespace mimble::gtk
