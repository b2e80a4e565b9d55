#pragma once
// The tray icon's menu and the handlers of its events. UI thread.
#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "core/app/app.h"
#include "core/app/host_state.h"
#include "core/app/shell.h"

namespace mimble {

inline constexpr std::string_view kTrayId = "mimble";
inline constexpr std::string_view kTrayTooltip = kApp.product_name;

enum class MenuItemKind { Normal, Check, Separator };

struct MenuItem {
  std::string_view id;  // empty for the separator
  MenuItemKind kind;
  std::string_view text;  // empty for the separator
  bool enabled;
  bool checked;  // the check mark at start (check items only)
};

inline constexpr std::string_view kMenuDashboard = "dashboard";
inline constexpr std::string_view kMenuShow = "show";
inline constexpr std::string_view kMenuHide = "hide";
inline constexpr std::string_view kMenuLock = "lock";  // kept in the managed state
inline constexpr std::string_view kMenuQuit = "quit";

// Top to bottom. No accelerators; only the check mark of "lock" ever changes.
inline constexpr std::array<MenuItem, 6> kTrayMenu{{
    {kMenuDashboard, MenuItemKind::Normal, "Open dashboard", true, false},
    {kMenuShow, MenuItemKind::Normal, "Show pet / bring to front", true, false},
    {kMenuHide, MenuItemKind::Normal, "Hide pet (Ctrl+Alt+H)", true, false},
    {kMenuLock, MenuItemKind::Check, "Lock (click-through)", true, false},
    {"", MenuItemKind::Separator, "", false, false},
    {kMenuQuit, MenuItemKind::Normal, "Quit Mimble", true, false},
}};

// The activated item's id; an unknown id does nothing.
void on_menu_event(HostState& state, Shell& shell, std::string_view id);

enum class TrayButton { Left, Right, Middle };
enum class TrayButtonState { Down, Up };

struct TrayEvent {
  enum class Kind { Click, DoubleClick, Enter, Move, Leave } kind;
  TrayButton button = TrayButton::Left;         // Click and DoubleClick
  TrayButtonState state = TrayButtonState::Up;  // Click
};

// What the platform's tray calls, on the UI thread.
struct TrayHandlers {
  std::function<void(std::string_view item_id)> on_menu;
  std::function<void(const TrayEvent&)> on_tray;
};

// What the host changes of the tray once it exists. UI thread.
class Tray {
public:
  virtual ~Tray() = default;
  // The check mark of a check item of kTrayMenu.
  virtual void set_checked(std::string_view item_id, bool checked) = 0;
  // A line under the tooltip's title telling the user something is wrong ("" for none).
  virtual void set_trouble(std::string text) = 0;
};

// Only the release of a left click acts: it opens (or brings forward) the dashboard. The
// right click's menu is the platform's own.
void on_tray_event(HostState& state, const TrayEvent& event);

}  // namespace mimble
