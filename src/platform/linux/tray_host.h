#pragma once
// The tray item's registration with the tray host, the StatusNotifierWatcher on the session
// bus: made as soon as a host is there and again whenever one (re)starts, since a new host
// knows no items. Whatever must not appear before the tray icon waits until the host has
// answered the first registration, or there is no host, or a second has passed. UI thread.
#include <gio/gio.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/linux/handle.h"

namespace mimble::gtk {

class TrayHostRegistration {
public:
  // Registers the item that owns `item_name` on `bus` (which outlives this object).
  TrayHostRegistration(GDBusConnection* bus, std::string item_name);
  ~TrayHostRegistration();
  TrayHostRegistration(const TrayHostRegistration&) = delete;
  TrayHostRegistration& operator=(const TrayHostRegistration&) = delete;

  // Calls `ready` once the tray icon can be seen, or never will be (see above); at once when
  // that has happened already.
  void when_ready(std::function<void()> ready);

private:
  void on_host_appeared(GDBusConnection*, const char* name, const char* owner);
  void on_host_vanished(GDBusConnection*, const char* name);
  // Heard through answer<> (async_answer.h), which drops the answer of a call cancelled with
  // its owner before it looks at the owner.
  void on_registered(GVariant* reply, const GError* error);
  gboolean on_ready_timeout();
  void become_ready();

  GDBusConnection* bus_;
  std::string item_name_;
  bool ready_ = false;
  std::vector<std::function<void()>> waiting_;
  Timeout ready_timeout_;
  // Answers of the tray host arriving after this object is gone are dropped.
  GRef<GCancellable> cancel_ = GRef<GCancellable>::adopt(g_cancellable_new());
  guint watch_id_ = 0;
};

}  // namespace mimble::gtk
