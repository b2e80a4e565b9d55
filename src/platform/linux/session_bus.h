#pragma once
// Where the session bus is. Without an address in the environment, GLib connects to the
// user's bus socket ($XDG_RUNTIME_DIR/bus) and, failing that, starts a bus daemon of its own
// through X11 autolaunch; the accessibility bridge then starts another. Those daemons outlive
// Mimble and pile up with every start. Mimble never starts a bus: with neither an address nor
// the user's socket there is no session bus, and it runs without a tray.
#include <optional>
#include <string>

namespace mimble::gtk {

// The session bus address to put in the environment, given its current value and the
// user's runtime folder (either may be missing): nothing when the environment is to be left
// as it is, and an address that connects nowhere when there is no bus to use.
std::optional<std::string> session_bus_override(const char* address, const char* runtime_dir);

// Before anything touches the bus: applies the override to this process, which its web
// processes inherit.
void forgo_private_session_bus();

}  // namespace mimble::gtk
