#include "platform/linux/layer_shell_offer.h"

#include <wayland-client.h>

#include <cstring>

#include "platform/linux/handle.h"

namespace mimble::gtk {
namespace {

constexpr const char* kLayerShell = "zwlr_layer_shell_v1";

void on_global(void* data, wl_registry*, uint32_t, const char* interface, uint32_t) {
  if (interface && std::strcmp(interface, kLayerShell) == 0) *static_cast<bool*>(data) = true;
}
void on_global_remove(void*, wl_registry*, uint32_t) {}
constexpr wl_registry_listener kListener{on_global, on_global_remove};

}  // namespace

bool compositor_offers_layer_shell() {
  const Handle<wl_display, wl_display_disconnect> display(wl_display_connect(nullptr));
  if (!display) return false;
  const Handle<wl_registry, wl_registry_destroy> registry(wl_display_get_registry(display.get()));
  if (!registry) return false;
  bool offered = false;
  wl_registry_add_listener(registry.get(), &kListener, &offered);
  // One round trip: the compositor announces every global before it answers.
  if (wl_display_roundtrip(display.get()) < 0) return false;
  return offered;
}

}  // namespace mimble::gtk
