#include "platform/linux/screen_saver_watch.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "platform/linux/async_answer.h"
#include "platform/linux/bus_values.h"

namespace mimble::gtk {
namespace {

struct ServiceAddress {
  const char* name;
  const char* path;
  const char* interface;
};
// KDE answers at both of the freedesktop paths, GNOME at its own name.
constexpr std::array<ServiceAddress, 3> kServices{{
    {"org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver", "org.freedesktop.ScreenSaver"},
    {"org.freedesktop.ScreenSaver", "/ScreenSaver", "org.freedesktop.ScreenSaver"},
    {"org.gnome.ScreenSaver", "/org/gnome/ScreenSaver", "org.gnome.ScreenSaver"},
}};
// A screen saver answers at once; one that does not is not waited for.
constexpr int kCallTimeoutMs = 5000;

}  // namespace

// One service at one path: whether it says the screen saver is on.
class ScreenSaverWatch::Service {
public:
  Service(GDBusConnection* bus, const ServiceAddress& address, ScreenSaverWatch& watch) : watch_(watch) {
    // Signals only: this interface has no properties; never started for the asking.
    const auto flags =
        static_cast<GDBusProxyFlags>(G_DBUS_PROXY_FLAGS_DO_NOT_LOAD_PROPERTIES | G_DBUS_PROXY_FLAGS_DO_NOT_AUTO_START);
    g_dbus_proxy_new(bus, flags, nullptr, address.name, address.path, address.interface, cancel_.get(),
                     answer<&Service::on_proxy, g_dbus_proxy_new_finish>, this);
  }
  ~Service() {
    connections_.clear();
    g_cancellable_cancel(asking_.get());
    g_cancellable_cancel(cancel_.get());
  }
  Service(const Service&) = delete;
  Service& operator=(const Service&) = delete;

  bool active() const { return active_; }

private:
  void on_proxy(GDBusProxy* proxy, const GError*) {
    if (!proxy) return;
    proxy_ = GRef<GDBusProxy>::share(proxy);
    connections_.push_back(connect<&Service::on_owner>(proxy, "notify::g-name-owner", this));
    connections_.push_back(connect<&Service::on_signal>(proxy, "g-signal", this));
    if (has_owner()) ask();
  }

  bool has_owner() const { return GCharPtr(g_dbus_proxy_get_name_owner(proxy_.get())) != nullptr; }

  void on_owner(GObject*, GParamSpec*) {
    if (has_owner()) {
      ask();
    } else {
      g_cancellable_cancel(asking_.get());
      set(false);  // gone: it says nothing any more
    }
  }

  void ask() {
    // Only the newest question's answer counts.
    g_cancellable_cancel(asking_.get());
    asking_ = GRef<GCancellable>::adopt(g_cancellable_new());
    g_dbus_proxy_call(proxy_.get(), "GetActive", nullptr, G_DBUS_CALL_FLAGS_NO_AUTO_START, kCallTimeoutMs,
                      asking_.get(), answer<&Service::on_answer, g_dbus_proxy_call_finish>, this);
  }

  void on_answer(GVariant* reply, const GError*) {
    if (const auto active = only_boolean(reply)) set(*active);
  }

  void on_signal(GDBusProxy*, const char*, const char* signal, GVariant* arguments) {
    if (!signal || std::strcmp(signal, "ActiveChanged") != 0) return;
    const auto active = only_boolean(arguments);
    if (!active) return;
    // Newer than any answer still on its way.
    g_cancellable_cancel(asking_.get());
    set(*active);
  }

  void set(bool active) {
    if (active_ == active) return;
    active_ = active;
    watch_.changed();
  }

  ScreenSaverWatch& watch_;
  // Cancelled with the service: answers arriving later are dropped.
  GRef<GCancellable> cancel_ = GRef<GCancellable>::adopt(g_cancellable_new());
  GRef<GCancellable> asking_;  // the GetActive on its way, if any
  GRef<GDBusProxy> proxy_;
  bool active_ = false;
  // Last: disconnected before the proxy goes.
  std::vector<SignalConnection> connections_;
};

ScreenSaverWatch::ScreenSaverWatch(GDBusConnection* bus, std::function<void(bool)> active)
    : active_(std::move(active)) {
  for (const ServiceAddress& address : kServices) services_.push_back(std::make_unique<Service>(bus, address, *this));
}

ScreenSaverWatch::~ScreenSaverWatch() = default;

void ScreenSaverWatch::changed() {
  const bool active = std::ranges::any_of(services_, [](const auto& service) { return service->active(); });
  if (active == told_) return;
  told_ = active;
  active_(active);
}

}  // namespace mimble::gtk
