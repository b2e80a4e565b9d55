#pragma once
// Whether logind counts this program's session as locked, from the system bus: its session
// (login_session.h), that session's LockedHint (read when found, followed as it changes) and
// its Lock and Unlock signals. Without a system bus, logind or a session, nothing is ever
// told, and nothing fails: a desktop without logind runs as before. When logind goes away
// while it ran, nobody says the session is locked any more; when it comes back, it is asked
// again. UI thread.
#include <gio/gio.h>

#include <functional>
#include <optional>
#include <vector>

#include "platform/linux/handle.h"
#include "platform/linux/login_session.h"

namespace mimble::gtk {

class SessionLockWatch {
public:
  // `locked` hears each change, on the UI thread, for as long as the watch lives.
  explicit SessionLockWatch(std::function<void(bool locked)> locked);
  ~SessionLockWatch();
  SessionLockWatch(const SessionLockWatch&) = delete;
  SessionLockWatch& operator=(const SessionLockWatch&) = delete;

private:
  void on_bus(GDBusConnection* bus, const GError* error);
  void look_up(std::size_t index);
  void on_session(GVariant* reply, const GError* error);
  void on_proxy(GDBusProxy* proxy, const GError* error);
  void on_properties_changed(GDBusProxy*, GVariant* changed, const char* const* invalidated);
  void on_signal(GDBusProxy*, const char* sender, const char* signal, GVariant* arguments);
  void read_locked_hint();
  void tell(bool locked);

  std::function<void(bool)> locked_;
  // Cancelled with the watch: answers arriving later are dropped.
  GRef<GCancellable> cancel_ = GRef<GCancellable>::adopt(g_cancellable_new());
  GRef<GDBusConnection> bus_;
  std::vector<SessionLookup> lookups_;
  std::size_t lookup_ = 0;  // the one asked
  GRef<GDBusProxy> session_;
  std::optional<bool> told_;
  // Last: disconnected before the session's proxy goes.
  std::vector<SignalConnection> connections_;
};

}  // namespace mimble::gtk
