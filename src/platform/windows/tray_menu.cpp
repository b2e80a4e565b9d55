#include "platform/windows/tray_menu.h"

#include <string>

#include "core/app/tray_menu.h"
#include "platform/windows/text.h"

namespace mimble::win32 {

MenuHandle build_tray_menu() {
  MenuHandle menu(CreatePopupMenu());
  if (!menu) return menu;
  UINT command = 1;
  for (const MenuItem& item : kTrayMenu) {
    const UINT this_command = command++;
    if (item.kind == MenuItemKind::Separator) {
      if (!AppendMenuW(menu.get(), MF_SEPARATOR, 0, nullptr)) return {};
      continue;
    }
    UINT flags = MF_STRING | (item.enabled ? MF_ENABLED : MF_GRAYED);
    if (item.kind == MenuItemKind::Check && item.checked) flags |= MF_CHECKED;
    const std::wstring text = widen(item.text);
    if (!AppendMenuW(menu.get(), flags, this_command, text.c_str())) return {};
  }
  return menu;
}

std::optional<UINT> tray_command(std::string_view item_id) {
  if (item_id.empty()) return std::nullopt;
  for (std::size_t i = 0; i < kTrayMenu.size(); ++i) {
    if (kTrayMenu[i].id == item_id) return static_cast<UINT>(i + 1);
  }
  return std::nullopt;
}

std::optional<std::string_view> tray_item_id(UINT command) {
  if (command == 0 || command > kTrayMenu.size()) return std::nullopt;
  const MenuItem& item = kTrayMenu[command - 1];
  if (item.kind == MenuItemKind::Separator) return std::nullopt;
  return item.id;
}

bool set_tray_item_checked(HMENU menu, std::string_view item_id, bool checked) {
  const auto command = tray_command(item_id);
  if (!menu || !command) return false;
  return CheckMenuItem(menu, *command, MF_BYCOMMAND | (checked ? MF_CHECKED : MF_UNCHECKED)) !=
         static_cast<DWORD>(-1);
}

}  // namespace mimble::win32
