#pragma once
// Ctrl / Alt tracking and the two hotkeys, Ctrl+Alt+H (hide or show) and Ctrl+Alt+L
// (click-through on or off). Shift and the Windows keys play no part.
namespace mimble {

enum class Hotkey { None, ToggleHidden, ToggleLocked };

struct Modifiers {
  bool ctrlHeld = false;  // a Ctrl key pressed and not released since
  bool altHeld = false;   // left Alt or AltGr pressed and not released since
};

// Updates the flags for one key event and says which hotkey, if any, it triggers. Releasing
// either Ctrl key clears ctrlHeld even while the other is held; every press of H or L,
// automatic repeats included, triggers again.
Hotkey track_key(Modifiers& modifiers, unsigned vk, bool down);

}  // namespace mimble
