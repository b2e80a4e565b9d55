#include "core/input/hotkeys.h"

#include "core/input/key_table.h"

namespace mimble {

Hotkey track_key(Modifiers& modifiers, unsigned key, bool down) {
  switch (key) {
    case vk::kAlt:
    case vk::kAltGr:  // AltGr counts as Alt
      modifiers.altHeld = down;
      return Hotkey::None;
    case vk::kControlLeft:
    case vk::kControlRight:
      // One flag for both keys: releasing either clears it, even with the other held.
      modifiers.ctrlHeld = down;
      return Hotkey::None;
    default:
      break;
  }
  if (!down || !modifiers.ctrlHeld || !modifiers.altHeld) return Hotkey::None;
  if (key == vk::letter('H')) return Hotkey::ToggleHidden;
  if (key == vk::letter('L')) return Hotkey::ToggleLocked;
  return Hotkey::None;
}

}  // namespace mimble
