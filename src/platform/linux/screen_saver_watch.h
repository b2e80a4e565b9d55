#pragma once
// Whether the desktop's screen saver is on, from the session bus: the services desktops
// offer for it (org.freedesktop.ScreenSaver at both of its paths, org.gnome.ScreenSaver),
// each asked GetActive when it is there and followed through its ActiveChanged signal. The
// names are followed, so a screen saver that starts later counts, and one that goes away
// counts as off. The screen saver is on while any of them says so. UI thread.
#include <gio/gio.h>

#include <functional>
#include <memory>
#include <vector>

#include "platform/linux/handle.h"

namespace mimble::gtk {

class ScreenSaverWatch {
public:
  // `bus` is the session bus; `active` hears each change, on the UI thread, for as long as
  // the watch lives.
  ScreenSaverWatch(GDBusConnection* bus, std::function<void(bool active)> active);
  ~ScreenSaverWatch();
  ScreenSaverWatch(const ScreenSaverWatch&) = delete;
  ScreenSaverWatch& operator=(const ScreenSaverWatch&) = delete;

private:
  class Service;
  void changed();

  std::function<void(bool)> active_;
  std::vector<std::unique_ptr<Service>> services_;
  bool told_ = false;
};

}  // namespace mimble::gtk
