#include "platform/linux/layer_surface.h"

#include <gtk-layer-shell/gtk-layer-shell.h>

#include <vector>

#include "platform/linux/desktop_monitors.h"

namespace mimble::gtk {

LayerPlace layer_place(const DesktopRect& frame, std::span<const DesktopMonitor> monitors) {
  if (monitors.empty()) return {std::nullopt, frame.x, frame.y};
  const std::size_t index = monitor_of(frame, monitors);
  const DesktopRect& geometry = monitors[index].geometry;
  return {index, frame.x - geometry.x, frame.y - geometry.y};
}

LayerSurface::LayerSurface(GtkWindow* window) : window_(window) {
  gtk_layer_init_for_window(window_);
  gtk_layer_set_namespace(window_, "mimble");
  gtk_layer_set_layer(window_, GTK_LAYER_SHELL_LAYER_OVERLAY);
  gtk_layer_set_anchor(window_, GTK_LAYER_SHELL_EDGE_TOP, TRUE);
  gtk_layer_set_anchor(window_, GTK_LAYER_SHELL_EDGE_LEFT, TRUE);
  // Margins from the monitor's own corner, not from what panels leave free: the program keeps
  // the pet inside the work area itself, by the same rules as on X11.
  gtk_layer_set_exclusive_zone(window_, -1);
  gtk_layer_set_keyboard_mode(window_, GTK_LAYER_SHELL_KEYBOARD_MODE_NONE);
}

void LayerSurface::place(const DesktopRect& frame) {
  // The surface is as large as the window asks to be, never less: a size that only the
  // window's geometry holds leaves a web view's window undrawn.
  if (frame.width != frame_.width || frame.height != frame_.height) {
    gtk_widget_set_size_request(GTK_WIDGET(window_), static_cast<int>(frame.width), static_cast<int>(frame.height));
  }
  frame_ = frame;
  GdkDisplay* display = gtk_widget_get_display(GTK_WIDGET(window_));
  const std::vector<DesktopMonitor> monitors = desktop_monitors(display);
  const LayerPlace at = layer_place(frame, monitors);
  GdkMonitor* monitor = at.monitor ? gdk_display_get_monitor(display, static_cast<int>(*at.monitor)) : nullptr;
  // Changing the monitor maps the surface anew: only when it changes.
  if (gtk_layer_get_monitor(window_) != monitor) gtk_layer_set_monitor(window_, monitor);
  gtk_layer_set_margin(window_, GTK_LAYER_SHELL_EDGE_LEFT, static_cast<int>(at.left));
  gtk_layer_set_margin(window_, GTK_LAYER_SHELL_EDGE_TOP, static_cast<int>(at.top));
}

}  // namespace mimble::gtk
