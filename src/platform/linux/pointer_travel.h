#pragma once
// The pointer's own motion on a Wayland compositor, as the mouse moves it (the
// relative-pointer protocol), whatever the surface under it does. A surface that moves with
// the pointer cannot follow it by the positions it is told, which are relative to the surface
// itself and so change with every step it takes. UI thread only; events arrive through GDK's
// own dispatch of the display.
#include <gdk/gdk.h>

#include <functional>
#include <memory>

struct wl_pointer;
struct zwp_relative_pointer_manager_v1;
struct zwp_relative_pointer_v1;

namespace mimble::gtk {

class PointerTravel {
public:
  // Each step of the pointer's travel, in logical pixels.
  using Step = std::function<void(double dx, double dy)>;

  // Null where the display is not a Wayland one, or its compositor tells no relative motion.
  static std::unique_ptr<PointerTravel> create(GdkDisplay* display);
  ~PointerTravel();
  PointerTravel(const PointerTravel&) = delete;
  PointerTravel& operator=(const PointerTravel&) = delete;

  // Tells `step` of every move of the seat's pointer until stop(); false when the seat has
  // no pointer.
  bool start(Step step);
  void stop();

  // For the protocol's listener.
  void moved(double dx, double dy);

private:
  PointerTravel(GdkDisplay* display, zwp_relative_pointer_manager_v1* manager)
      : display_(display), manager_(manager) {}

  GdkDisplay* display_;
  zwp_relative_pointer_manager_v1* manager_;
  zwp_relative_pointer_v1* pointer_ = nullptr;
  Step step_;
};

}  // namespace mimble::gtk
