#pragma once
// One running copy per desktop session. The first start owns the application id on the
// session bus (a GApplication, which is also how the desktop's launchers find a running app);
// a later start asks it to activate, which opens its dashboard as the tray item does, and
// ends. Without a session bus there is no one to ask, and every start runs on its own.
#include <gio/gio.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/linux/handle.h"

namespace mimble::gtk {

class SingleInstance {
public:
  // UI thread, before any window exists. Registers `app_id` and returns this process's claim
  // when it is the copy to run (also when there is no session bus), or null when another
  // copy runs, which has then been asked to activate: this start is done. A bus that refuses
  // the registration is reported on standard error and the start runs on its own.
  static std::unique_ptr<SingleInstance> claim(const std::string& app_id);

  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;

  // UI thread: what a later start asks of this copy. Until it is set, such a request does
  // nothing (there is no window to show yet).
  void on_later_start(std::function<void()> handler) { later_start_ = std::move(handler); }

private:
  explicit SingleInstance(GRef<GApplication> app);
  void on_activate(GApplication*);

  GRef<GApplication> app_;
  SignalConnection activate_;
  std::function<void()> later_start_;
};

}  // namespace mimble::gtk
