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

struct WindowConfig {
  std::string_view label;
  std::string_view page;  // a path inside the page bundle
  std::string_view title;
  int width;   // logical inner width
  int height;  // logical inner height
  std::optional<LogicalSize> min_size;  // logical inner minimum, none: the shell's default
  bool resizable;
  bool decorated;
  bool transparent;  // window and web-view background
  bool shadow;
  bool keep_above;  // above ordinary windows
  bool skip_taskbar;
  bool visible;  // when created
  bool focused;  // when created
  bool centred;  // false: the system places the window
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
    .centred = false,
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
    .centred = true,
};

}  // namespace mimble
