#pragma once
// Whether the session's Wayland compositor offers layer surfaces (zwlr_layer_shell_v1: KWin
// and the wlroots compositors do, GNOME's does not). Asked before GTK opens its display, on a
// connection of its own: the backend is chosen once, and only on a compositor that offers
// them can a Wayland pet stay above every window and let clicks through to all of them.
namespace mimble::gtk {

// False when no compositor can be reached.
bool compositor_offers_layer_shell();

}  // namespace mimble::gtk
