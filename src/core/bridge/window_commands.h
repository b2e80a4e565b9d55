#pragma once
// The window operations a page may ask of its own window (wire.h names them), with their
// argument checks, and what the host tells a page of its window.
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/bridge/protocol.h"
#include "core/bridge/window_target.h"

namespace mimble {

// The largest window edge a page may ask for, in logical pixels: the pet's scene (362 x 322)
// at its largest size setting, 2.5. No window of ours needs more, and a page drawn thousands
// of pixels wide takes seconds per frame.
inline constexpr double kMaxWindowEdge = 905;

// Runs a window_* command against `target`. Nothing for a name that is not a window
// command. A bad argument changes nothing and gives an error naming the command and the
// argument.
std::optional<CommandResult> dispatch_window_command(WindowTarget& target, std::string_view name,
                                                     const nlohmann::json& args);

// The payload of window-moved: {"x":…,"y":…} in physical pixels and "scale" in physical
// pixels per logical pixel, all a page needs to place itself without asking.
std::string window_moved_payload(PhysicalPosition position, double scale);

}  // namespace mimble
