#pragma once
// The application record and the configurations of the two windows. Fixed for the whole run;
// every other part reads them from here so that each value lives in one place.
#include <optional>
#include <string_view>

namespace mimble {

struct AppRecord {
  std::string_view product_name;  // also the window titles and the tray tooltip
  std::string_view version;
  std::string_view identifier;
  std::string_view page_entry;  // a path inside the page bundle
};

inline constexpr AppRecord kApp{
    .product_name = "Mimble",
    .version = "0.1.0",
    .identifier = "com.mimble.app",
    .page_entry = "index.html",
};

// Logical pixels (device-independent).
struct LogicalSize {
  int width;
  int height;
};

// Where a window first appears (placement.h has the rules).
enum class Placement {
  // The bottom-right corner of the primary monitor's work area; after every move, resize and
  // change of the monitors the window is kept inside the work area of its monitor.
  PetCorner,
  // Beside the pet window, on its monitor; centred on the primary monitor without one.
  BesidePet,
};

struct WindowConfig {
  std::string_view label;
  std::string_view page;  // a path inside the page bundle
  std::string_view title;
  int width;   // logical inner width
  int height;  // logical inner height
  // Logical inner minimum, none: the shell's default. Neither it nor the size ever exceeds
  // the work area the window opens in: below its minimum the page scrolls.
  std::optional<LogicalSize> min_size;
  bool resizable;
  bool decorated;
  bool transparent;  // window and web-view background
  bool shadow;
  bool keep_above;  // above ordinary windows
  bool skip_taskbar;
  bool visible;  // when created
  bool focused;  // when created
  // Whether the window ever takes the keyboard focus. A companion that sits beside the user's
  // typing never does: a press on it leaves the focus where the user is typing.
  bool focusable;
  bool all_workspaces;  // shown on every workspace (virtual desktop) alike
  Placement placement;
};

// The pet window: created invisible at start and shown once setup has finished, so that it
// never appears before the tray and the listener exist.
inline constexpr WindowConfig kPetWindow{
    .label = "main",
    .page = kApp.page_entry,
    .title = kApp.product_name,
    .width = 362,  // the scene space at scale 1; the pet page resizes from its scale
    .height = 322,
    .min_size = std::nullopt,
    .resizable = false,
    .decorated = false,
    .transparent = true,
    .shadow = false,
    .keep_above = true,
    .skip_taskbar = true,
    .visible = false,
    .focused = false,
    .focusable = false,
    .all_workspaces = true,
    .placement = Placement::PetCorner,
};

// The dashboard: an ordinary window, created on demand by open_dashboard.
inline constexpr WindowConfig kDashboardWindow{
    .label = "dashboard",
    .page = kApp.page_entry,  // the page picks the dashboard view from the label
    .title = kApp.product_name,
    .width = 980,
    .height = 700,
    .min_size = LogicalSize{820, 560},
    .resizable = true,
    .decorated = true,
    .transparent = false,
    .shadow = true,
    .keep_above = false,
    .skip_taskbar = false,
    .visible = true,
    .focused = true,
    .focusable = true,
    .all_workspaces = false,
    .placement = Placement::BesidePet,
};

}  // namespace mimble
