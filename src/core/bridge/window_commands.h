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
// The most rectangles an input region may have: a drawn pet needs a handful, and each one
// costs the display server work on every pointer event.
inline constexpr std::size_t kMaxRegionRects = 32;
// The farthest a window may be asked to go, in physical pixels either way from the origin:
// beyond any desktop, and far inside the platforms' coordinate types.
inline constexpr long kMaxDesktopCoordinate = 1'000'000;

// Runs a window_* command against `target`. Nothing for a name that is not a window
// command. A bad argument changes nothing and gives an error naming the command and the
// argument.
std::optional<CommandResult> dispatch_window_command(WindowTarget& target, std::string_view name,
                                                     const nlohmann::json& args);

// Where a window is: {"x":…,"y":…} in physical pixels, "scale" in physical pixels per logical
// pixel and "monitors", the arrangement of the monitors (placement.h). The payload of
// window-moved and the answer to window_outer_position alike: all a page needs to place
// itself, and to remember the place, without asking.
std::string window_moved_payload(PhysicalPosition position, double scale, std::string_view monitors);

}  // namespace mimble
