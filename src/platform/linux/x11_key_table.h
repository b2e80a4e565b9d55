#pragma once
// The one table from X keys to the Windows virtual-key codes the host core names. Keys are
// identified by their XKB key name (the physical position, "AC01" is the key right of Caps
// Lock), which does not depend on the server's keycode numbering or the layout.
#include <xkbcommon/xkbcommon.h>

#include <string_view>

namespace mimble::linux_shell {

// The virtual-key code for the key named `key_name` that currently produces `keysym` (the
// keypad gives digits or navigation keys depending on Num Lock, as on Windows). 0 for a key
// the table does not hold.
unsigned virtual_key_for(std::string_view key_name, xkb_keysym_t keysym);

}  // namespace mimble::linux_shell
