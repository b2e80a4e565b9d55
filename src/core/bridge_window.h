#pragma once
// The window operations a page may ask of its own window, with their argument checks.
// Portable: each platform implements WindowTarget for its windows.
#include <optional>
#include <string_view>
#include <variant>

#include <nlohmann/json.hpp>

#include "core/commands.h"

namespace mimble {

// The largest window edge a page may ask for, in logical pixels: the pet's scene (362 x 322)
// at its largest size setting, 2.5. No window of ours needs more, and a page drawn thousands
// of pixels wide takes seconds per frame.
inline constexpr double kMaxWindowEdge = 905;

struct WindowSize {
  double width;   // logical pixels, finite, > 0, <= kMaxWindowEdge
  double height;
};

struct PhysicalPosition {
  long x;
  long y;
};

// One window as its page sees it. UI thread.
class WindowTarget {
public:
  virtual ~WindowTarget() = default;
  virtual void set_size(WindowSize size) = 0;
  virtual void start_drag() = 0;  // from the pointer press in progress, if any
  virtual void focus() = 0;
  virtual PhysicalPosition outer_position() = 0;
  virtual double scale_factor() = 0;
};

// The size named by `args` of window_set_size, or the error naming the command and the
// argument.
std::variant<WindowSize, std::string> parse_window_size(const nlohmann::json& args);

bool is_window_command(std::string_view name);

// Runs a window_* command against `target`. Nothing for a name that is not a window
// command. A bad argument changes nothing.
std::optional<CommandResult> dispatch_window_command(WindowTarget& target, std::string_view name,
                                                     const nlohmann::json& args);

}  // namespace mimble
