#pragma once
// The pet's window as a layer surface (gtk-layer-shell) on the compositor's overlay layer,
// above every window, full-screen ones too, and in no window list. A layer surface has no
// place of its own on the desktop: it sits on one monitor, at margins from that monitor's
// edges. So it is anchored to the top-left corner and its margins say where it is; the place
// it is given is kept here, in the desktop coordinates of every other window. It asks for no
// keyboard focus. UI thread only.
#include <gtk/gtk.h>

#include <optional>
#include <span>

#include "core/app/placement.h"

namespace mimble::gtk {

// Where a layer surface whose outer frame is `frame` sits: the monitor it lies on
// (monitor_of), and its margins from that monitor's top-left corner. Pure.
struct LayerPlace {
  std::optional<std::size_t> monitor;  // none without monitors: margins from the desktop's origin
  long left = 0;
  long top = 0;
  friend bool operator==(const LayerPlace&, const LayerPlace&) = default;
};
LayerPlace layer_place(const DesktopRect& frame, std::span<const DesktopMonitor> monitors);

class LayerSurface {
public:
  // Makes `window`, not yet realized, a layer surface. Only where gtk_layer_is_supported().
  explicit LayerSurface(GtkWindow* window);

  // Puts the surface's outer frame at `frame`, at that size.
  void place(const DesktopRect& frame);
  // Where it was last put.
  const DesktopRect& frame() const { return frame_; }

private:
  GtkWindow* window_;
  DesktopRect frame_;
};

}  // namespace mimble::gtk
