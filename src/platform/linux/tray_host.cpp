#include "platform/linux/tray_host.h"

#include "platform/linux/async_answer.h"

namespace mimble::gtk {
namespace {

constexpr const char* kWatcherName = "org.kde.StatusNotifierWatcher";
constexpr const char* kWatcherPath = "/StatusNotifierWatcher";
// How long what waits for the tray icon waits at most for the tray host's answer.
constexpr int kReadyTimeoutMs = 1000;

}  // namespace

TrayHostRegistration::TrayHostRegistration(GDBusConnection* bus, std::string item_name)
    : bus_(bus), item_name_(std::move(item_name)) {
  ready_timeout_.start_ms<&TrayHostRegistration::on_ready_timeout>(kReadyTimeoutMs, this);
  watch_id_ = g_bus_watch_name_on_connection(bus_, kWatcherName, G_BUS_NAME_WATCHER_FLAGS_NONE,
                                             owner_callback<&TrayHostRegistration::on_host_appeared>,
                                             owner_callback<&TrayHostRegistration::on_host_vanished>, this,
                                             nullptr);
}

TrayHostRegistration::~TrayHostRegistration() {
  g_cancellable_cancel(cancel_.get());
  if (watch_id_) g_bus_unwatch_name(watch_id_);
}

void TrayHostRegistration::on_host_appeared(GDBusConnection*, const char*, const char*) {
  g_dbus_connection_call(bus_, kWatcherName, kWatcherPath, kWatcherName, "RegisterStatusNotifierItem",
                         g_variant_new("(s)", item_name_.c_str()), nullptr, G_DBUS_CALL_FLAGS_NONE,
                         kReadyTimeoutMs, cancel_.get(),
                         answer<&TrayHostRegistration::on_registered, g_dbus_connection_call_finish>, this);
}

void TrayHostRegistration::on_registered(GVariant*, const GError*) {
  become_ready();  // registered or refused, the tray host has answered
}

void TrayHostRegistration::on_host_vanished(GDBusConnection*, const char*) {
  become_ready();  // no tray host to wait for
}

gboolean TrayHostRegistration::on_ready_timeout() {
  become_ready();
  return G_SOURCE_REMOVE;
}

void TrayHostRegistration::become_ready() {
  if (ready_) return;
  ready_ = true;
  ready_timeout_.cancel();
  auto waiting = std::move(waiting_);
  for (auto& ready : waiting) ready();
}

void TrayHostRegistration::when_ready(std::function<void()> ready) {
  if (ready_) {
    ready();
  } else {
    waiting_.push_back(std::move(ready));
  }
}

}  // namespace mimble::gtk
