#pragma once
// The tray menu (core/tray_menu.h) as a Win32 popup menu: one command per item, numbered
// from 1 in the menu's order (0 is what a dismissed menu returns).
#include <windows.h>

#include <optional>
#include <string_view>

#include "platform/windows/handle.h"

namespace mimble::win32 {

// The menu with every item of the tray menu, enabled and checked as at start. Empty when the
// system cannot create it.
MenuHandle build_tray_menu();

// The command of the item with this id, or nothing for an id the menu does not hold (and for
// the separator's empty id).
std::optional<UINT> tray_command(std::string_view item_id);
// The id of the item a command stands for, or nothing for 0 and unknown commands.
std::optional<std::string_view> tray_item_id(UINT command);

// Sets the check mark of an item (the lock item's). False when the menu does not hold it.
bool set_tray_item_checked(HMENU menu, std::string_view item_id, bool checked);

}  // namespace mimble::win32
