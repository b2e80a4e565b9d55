#include "platform/linux/pointer_travel.h"

#include <gdk/gdkwayland.h>
#include <wayland-client.h>

#include <cstring>
#include <utility>

#include "platform/linux/handle.h"
#include "relative-pointer-unstable-v1-client-protocol.h"

namespace mimble::gtk {
namespace {

struct Found {
  zwp_relative_pointer_manager_v1* manager = nullptr;
};

void on_global(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t) {
  auto* found = static_cast<Found*>(data);
  if (!found->manager && interface && std::strcmp(interface, zwp_relative_pointer_manager_v1_interface.name) == 0) {
    found->manager = static_cast<zwp_relative_pointer_manager_v1*>(
        wl_registry_bind(registry, name, &zwp_relative_pointer_manager_v1_interface, 1));
  }
}
void on_global_remove(void*, wl_registry*, uint32_t) {}
constexpr wl_registry_listener kRegistry{on_global, on_global_remove};

void on_relative_motion(void* data, zwp_relative_pointer_v1*, uint32_t, uint32_t, wl_fixed_t dx, wl_fixed_t dy,
                        wl_fixed_t, wl_fixed_t) {
  // The accelerated motion: what the compositor moves its cursor by.
  static_cast<PointerTravel*>(data)->moved(wl_fixed_to_double(dx), wl_fixed_to_double(dy));
}
constexpr zwp_relative_pointer_v1_listener kRelative{on_relative_motion};

}  // namespace

std::unique_ptr<PointerTravel> PointerTravel::create(GdkDisplay* display) {
  if (!display || !GDK_IS_WAYLAND_DISPLAY(display)) return nullptr;
  wl_display* wayland = gdk_wayland_display_get_wl_display(display);
  // The globals are read on a queue of this function's own, so that the round trip
  // dispatches nothing of GDK's.
  const Handle<wl_event_queue, wl_event_queue_destroy> queue(wl_display_create_queue(wayland));
  if (!queue) return nullptr;
  Found found;
  {
    const Handle<wl_registry, wl_registry_destroy> registry(wl_display_get_registry(wayland));
    if (!registry) return nullptr;
    wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(registry.get()), queue.get());
    wl_registry_add_listener(registry.get(), &kRegistry, &found);
    if (wl_display_roundtrip_queue(wayland, queue.get()) < 0) found.manager = nullptr;
  }
  if (!found.manager) return nullptr;
  // What it makes from here on is dispatched with GDK's events.
  wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(found.manager), nullptr);
  return std::unique_ptr<PointerTravel>(new PointerTravel(display, found.manager));
}

PointerTravel::~PointerTravel() {
  stop();
  zwp_relative_pointer_manager_v1_destroy(manager_);
}

bool PointerTravel::start(Step step) {
  stop();
  GdkSeat* seat = gdk_display_get_default_seat(display_);
  GdkDevice* device = seat ? gdk_seat_get_pointer(seat) : nullptr;
  wl_pointer* pointer = device ? gdk_wayland_device_get_wl_pointer(device) : nullptr;
  if (!pointer) return false;
  pointer_ = zwp_relative_pointer_manager_v1_get_relative_pointer(manager_, pointer);
  if (!pointer_) return false;
  step_ = std::move(step);
  zwp_relative_pointer_v1_add_listener(pointer_, &kRelative, this);
  return true;
}

void PointerTravel::stop() {
  if (pointer_) zwp_relative_pointer_v1_destroy(std::exchange(pointer_, nullptr));
  step_ = nullptr;
}

void PointerTravel::moved(double dx, double dy) {
  if (step_) step_(dx, dy);
}

}  // namespace mimble::gtk
