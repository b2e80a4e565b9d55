#include "platform/linux/tray_menu.h"

#include <libdbusmenu-glib/client.h>
#include <libdbusmenu-glib/menuitem.h>

#include "core/app/tray_menu.h"

namespace mimble::gtk {
namespace {

// Where an item keeps the id of its entry, for the one handler every item shares.
constexpr const char* kItemIdKey = "mimble-id";

int toggle_state(bool checked) {
  return checked ? DBUSMENU_MENUITEM_TOGGLE_STATE_CHECKED : DBUSMENU_MENUITEM_TOGGLE_STATE_UNCHECKED;
}

}  // namespace

Result<std::unique_ptr<TrayMenu>> TrayMenu::create(OnMenu on_menu) {
  std::unique_ptr<TrayMenu> menu(new TrayMenu(std::move(on_menu)));
  menu->server_ = GRef<DbusmenuServer>::adopt(dbusmenu_server_new(kMenuObjectPath));
  menu->root_ = GRef<DbusmenuMenuitem>::adopt(dbusmenu_menuitem_new_with_id(0));
  if (!menu->server_ || !menu->root_) return fail("cannot create the tray menu");
  int next_id = 1;
  for (const MenuItem& entry : kTrayMenu) {
    auto item = GRef<DbusmenuMenuitem>::adopt(dbusmenu_menuitem_new_with_id(next_id++));
    if (!item) return fail("cannot create a tray menu item");
    if (entry.kind == MenuItemKind::Separator) {
      dbusmenu_menuitem_property_set(item.get(), DBUSMENU_MENUITEM_PROP_TYPE, DBUSMENU_CLIENT_TYPES_SEPARATOR);
    } else {
      const std::string text(entry.text);
      dbusmenu_menuitem_property_set(item.get(), DBUSMENU_MENUITEM_PROP_LABEL, text.c_str());
      dbusmenu_menuitem_property_set_bool(item.get(), DBUSMENU_MENUITEM_PROP_ENABLED, entry.enabled);
      if (entry.kind == MenuItemKind::Check) {
        dbusmenu_menuitem_property_set(item.get(), DBUSMENU_MENUITEM_PROP_TOGGLE_TYPE,
                                       DBUSMENU_MENUITEM_TOGGLE_CHECK);
        dbusmenu_menuitem_property_set_int(item.get(), DBUSMENU_MENUITEM_PROP_TOGGLE_STATE,
                                           toggle_state(entry.checked));
      }
      g_object_set_data_full(G_OBJECT(item.get()), kItemIdKey, g_strdup(std::string(entry.id).c_str()), g_free);
      menu->item_signals_.push_back(
          connect<&TrayMenu::on_item_activated>(item.get(), DBUSMENU_MENUITEM_SIGNAL_ITEM_ACTIVATED, menu.get()));
      menu->items_.emplace(std::string(entry.id), item);
    }
    dbusmenu_menuitem_child_append(menu->root_.get(), item.get());
  }
  dbusmenu_server_set_root(menu->server_.get(), menu->root_.get());
  return menu;
}

void TrayMenu::set_checked(std::string_view item_id, bool checked) {
  const auto it = items_.find(item_id);
  if (it == items_.end()) return;
  dbusmenu_menuitem_property_set_int(it->second.get(), DBUSMENU_MENUITEM_PROP_TOGGLE_STATE, toggle_state(checked));
}

void TrayMenu::on_item_activated(DbusmenuMenuitem* item, guint) {
  const auto* id = static_cast<const char*>(g_object_get_data(G_OBJECT(item), kItemIdKey));
  if (id && on_menu_) on_menu_(id);
}

}  // namespace mimble::gtk
