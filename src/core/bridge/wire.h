#pragma once
// Every name that crosses the page bridge on the host's side, once: the commands a page may
// call and the events the host sends to pages. The pages name the same things in
// pages/bridge/commands.ts and events.ts; a page test reads this file and holds the two to
// each other, so a name changed on one side alone fails there, not on a user's desktop.
#include <string_view>

namespace mimble::wire {

namespace command {
// The host's own commands (app/commands.h).
inline constexpr std::string_view kIsHidden = "is_hidden";
inline constexpr std::string_view kSetHidden = "set_hidden";
inline constexpr std::string_view kSetLocked = "set_locked";
// Whether the pet steps aside while a full-screen program is active (the user's setting).
inline constexpr std::string_view kSetFullScreenHiding = "set_full_screen_hiding";
inline constexpr std::string_view kOpenDashboard = "open_dashboard";
// Starting at sign-in, read from the system on every call (app/autostart.h).
inline constexpr std::string_view kIsAutostartEnabled = "is_autostart_enabled";
inline constexpr std::string_view kSetAutostartEnabled = "set_autostart_enabled";
inline constexpr std::string_view kListNotices = "list_notices";
// What a page may ask of its own window (bridge/window_commands.h).
inline constexpr std::string_view kWindowSetSize = "window_set_size";
inline constexpr std::string_view kWindowSetPosition = "window_set_position";
inline constexpr std::string_view kWindowSetInputRegion = "window_set_input_region";
inline constexpr std::string_view kWindowStartDrag = "window_start_drag";
inline constexpr std::string_view kWindowFocus = "window_focus";
inline constexpr std::string_view kWindowClose = "window_close";
inline constexpr std::string_view kWindowOuterPosition = "window_outer_position";
inline constexpr std::string_view kWindowScaleFactor = "window_scale_factor";
}  // namespace command

namespace event {
// One global key or mouse event (input/pet_input.h), to every page.
inline constexpr std::string_view kPetInput = "pet-input";
// The pet window's states, to every page.
inline constexpr std::string_view kPetHidden = "pet-hidden";
inline constexpr std::string_view kPetLocked = "pet-locked";
// Whether nobody can see the pet (the session locked, the screen saver or the display off, a
// full-screen window over it): the pages rest while it is true.
inline constexpr std::string_view kPetUnseen = "pet-unseen";
// What the host tells the user is wrong, the whole list each time it changes (app/notices.h).
inline constexpr std::string_view kNoticesChanged = "notices-changed";
// To the page of a window that moved: {"x", "y"} in physical pixels, "scale" in physical
// pixels per logical pixel, "monitors" the arrangement of the monitors.
inline constexpr std::string_view kWindowMoved = "window-moved";
}  // namespace event

}  // namespace mimble::wire
