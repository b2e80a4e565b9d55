#pragma once
// The one table from X keys to the Windows virtual-key codes of the core's key table
// (core/input/key_table.h), named by its constants. On Windows the code of a typing key
// follows the layout's letters (the key that types a on AZERTY is VK_A, wherever it sits),
// and every other key keeps the code of its place. So here: the code of the character the
// layout puts on the key, when that is a letter, a digit or one of the US layout's
// punctuation characters; otherwise the code of the key's position, named by its XKB key name
// ("AC01" is the key right of Caps Lock), which depends neither on the server's keycode
// numbering nor on the layout.
#include <xkbcommon/xkbcommon.h>

#include <optional>
#include <string_view>

namespace mimble::gtk {

// The code of the key named `key_name`, which gives `base` at its first (unshifted) level in
// the current layout and `keysym` with the current modifiers. 0 for a key neither rule knows.
unsigned virtual_key_for(std::string_view key_name, xkb_keysym_t base, xkb_keysym_t keysym);

// The code a character's key has on Windows whatever the layout: 'A' to 'Z' for letters of
// either case, '0' to '9' for digits, the OEM codes for the US punctuation characters
// ; = , - . / ` [ \ ] '. Nothing for any other keysym (ß, ü, é, dead keys, symbols).
std::optional<unsigned> character_virtual_key(xkb_keysym_t base);

// The code of the key at position `key_name`. The keypad gives digits or navigation keys
// depending on Num Lock, as on Windows, so `keysym` (what it gives now) chooses. 0 for a
// position the table does not hold.
unsigned position_virtual_key(std::string_view key_name, xkb_keysym_t keysym);

}  // namespace mimble::gtk
