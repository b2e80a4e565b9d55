#include "platform/linux/single_instance.h"

#include <iostream>

namespace mimble::gtk {

std::unique_ptr<SingleInstance> SingleInstance::claim(const std::string& app_id) {
  auto app = GRef<GApplication>::adopt(g_application_new(app_id.c_str(), G_APPLICATION_DEFAULT_FLAGS));
  std::unique_ptr<SingleInstance> self(new SingleInstance(std::move(app)));
  GError* error = nullptr;
  // Without a session bus GLib registers nothing and reports success: a copy of its own.
  if (!g_application_register(self->app_.get(), nullptr, &error)) {
    std::cerr << "mimble: cannot tell whether Mimble already runs (" << error->message
              << "); starting another copy\n";
    g_error_free(error);
    return self;
  }
  if (!g_application_get_is_remote(self->app_.get())) return self;
  // The activation is sent without waiting for an answer; it must have left before exit.
  g_application_activate(self->app_.get());
  if (GDBusConnection* bus = g_application_get_dbus_connection(self->app_.get())) {
    g_dbus_connection_flush_sync(bus, nullptr, nullptr);
  }
  return nullptr;
}

SingleInstance::SingleInstance(GRef<GApplication> app)
    : app_(std::move(app)), activate_(connect<&SingleInstance::on_activate>(app_.get(), "activate", this)) {}

void SingleInstance::on_activate(GApplication*) {
  if (later_start_) later_start_();
}

}  // namespace mimble::gtk
