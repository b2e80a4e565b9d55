#pragma once
// The tray menu (core/app/tray_menu.h) as libdbusmenu-glib exports it on the session bus, for
// the tray host to show on a right click: one item per entry, enabled and checked as at
// start, each calling `on_menu` with its id when chosen. UI thread.
#include <libdbusmenu-glib/server.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/result.h"
#include "platform/linux/handle.h"

namespace mimble::gtk {

// Where the menu lives on the bus; the tray item names it in its Menu property.
inline constexpr const char* kMenuObjectPath = "/MenuBar";

class TrayMenu {
public:
  using OnMenu = std::function<void(std::string_view item_id)>;

  static Result<std::unique_ptr<TrayMenu>> create(OnMenu on_menu);
  TrayMenu(const TrayMenu&) = delete;
  TrayMenu& operator=(const TrayMenu&) = delete;

  // The check mark of a check item; an id the menu does not hold is ignored.
  void set_checked(std::string_view item_id, bool checked);

private:
  explicit TrayMenu(OnMenu on_menu) : on_menu_(std::move(on_menu)) {}
  void on_item_activated(DbusmenuMenuitem* item, guint timestamp);

  OnMenu on_menu_;
  GRef<DbusmenuServer> server_;
  GRef<DbusmenuMenuitem> root_;
  std::map<std::string, GRef<DbusmenuMenuitem>, std::less<>> items_;
  // Last: disconnected before the items go.
  std::vector<SignalConnection> item_signals_;
};

}  // namespace mimble::gtk
