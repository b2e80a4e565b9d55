#include "platform/linux/session_lock_watch.h"

#include <unistd.h>

#include <cstring>

#include "platform/linux/async_answer.h"
#include "platform/linux/bus_values.h"

namespace mimble::gtk {
namespace {

constexpr const char* kLockedHint = "LockedHint";
// logind answers at once; one that does not is not waited for all day.
constexpr int kCallTimeoutMs = 5000;

}  // namespace

SessionLockWatch::SessionLockWatch(std::function<void(bool)> locked) : locked_(std::move(locked)) {
  // Asynchronously: a system bus that is slow to answer never holds up the start.
  g_bus_get(G_BUS_TYPE_SYSTEM, cancel_.get(), answer<&SessionLockWatch::on_bus, g_bus_get_finish>, this);
}

SessionLockWatch::~SessionLockWatch() {
  connections_.clear();
  g_cancellable_cancel(cancel_.get());
}

void SessionLockWatch::on_bus(GDBusConnection* bus, const GError*) {
  if (!bus) return;  // no system bus: nothing to follow
  bus_ = GRef<GDBusConnection>::share(bus);
  lookups_ = session_lookups(static_cast<std::uint32_t>(getpid()), g_getenv("XDG_SESSION_ID"));
  look_up(0);
}

void SessionLockWatch::look_up(std::size_t index) {
  if (index >= lookups_.size()) return;  // in no session logind knows
  lookup_ = index;
  const SessionLookup& lookup = lookups_[index];
  const bool by_process = lookup.by == SessionLookup::By::Process;
  g_dbus_connection_call(bus_.get(), kLoginName, kLoginPath, kLoginManager,
                         by_process ? "GetSessionByPID" : "GetSession",
                         by_process ? g_variant_new("(u)", lookup.pid) : g_variant_new("(s)", lookup.id.c_str()),
                         G_VARIANT_TYPE("(o)"), G_DBUS_CALL_FLAGS_NONE, kCallTimeoutMs, cancel_.get(),
                         answer<&SessionLockWatch::on_session, g_dbus_connection_call_finish>, this);
}

void SessionLockWatch::on_session(GVariant* reply, const GError* error) {
  const auto path = only_object_path(reply);
  if (!path) {
    // Without logind there is no session to find; otherwise the next way of asking may.
    if (error && g_error_matches(error, G_DBUS_ERROR, G_DBUS_ERROR_SERVICE_UNKNOWN)) return;
    look_up(lookup_ + 1);
    return;
  }
  // The proxy follows logind's name: its cached properties go when logind does, and are read
  // again when it is back; invalidated ones are fetched anew.
  const auto flags = static_cast<GDBusProxyFlags>(G_DBUS_PROXY_FLAGS_DO_NOT_AUTO_START |
                                                  G_DBUS_PROXY_FLAGS_GET_INVALIDATED_PROPERTIES);
  g_dbus_proxy_new(bus_.get(), flags, nullptr, kLoginName, path->c_str(), kLoginSession, cancel_.get(),
                   answer<&SessionLockWatch::on_proxy, g_dbus_proxy_new_finish>, this);
}

void SessionLockWatch::on_proxy(GDBusProxy* proxy, const GError*) {
  if (!proxy) return;
  session_ = GRef<GDBusProxy>::share(proxy);
  connections_.push_back(
      connect<&SessionLockWatch::on_properties_changed>(proxy, "g-properties-changed", this));
  connections_.push_back(connect<&SessionLockWatch::on_signal>(proxy, "g-signal", this));
  read_locked_hint();
}

void SessionLockWatch::on_properties_changed(GDBusProxy*, GVariant*, const char* const*) { read_locked_hint(); }

void SessionLockWatch::read_locked_hint() {
  const Handle<GVariant, g_variant_unref> hint(g_dbus_proxy_get_cached_property(session_.get(), kLockedHint));
  if (!hint) {
    // Gone with logind (or never sent): nobody says the session is locked.
    if (told_) tell(false);
    return;
  }
  if (const auto locked = boolean_value(hint.get())) tell(*locked);
}

void SessionLockWatch::on_signal(GDBusProxy*, const char*, const char* signal, GVariant* arguments) {
  if (!signal || !no_arguments(arguments)) return;
  if (std::strcmp(signal, "Lock") == 0) {
    tell(true);
  } else if (std::strcmp(signal, "Unlock") == 0) {
    tell(false);
  }
}

void SessionLockWatch::tell(bool locked) {
  if (told_ == locked) return;
  told_ = locked;
  locked_(locked);
}

}  // namespace mimble::gtk
