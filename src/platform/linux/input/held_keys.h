#pragma once
// The keys the listener has reported down and not yet up: per X keycode, the virtual-key code
// its press was sent with and the device it came from. A release goes out with the code of
// its press, whatever the keypad, modifier or layout state has become since (Num Lock toggled
// or Shift let go while a keypad key is held, another layout chosen), so the pages never keep
// a key that nothing will release. Pure; listener thread only.
#include <algorithm>
#include <optional>
#include <vector>

namespace mimble::gtk {

class HeldKeys {
public:
  struct Key {
    unsigned keycode;
    unsigned vk;
    int device;  // the input device (XInput2 slave) that pressed it
    friend bool operator==(const Key&, const Key&) = default;
  };

  // Records a press and returns the code to send: `vk`, or the held key's own code when the
  // key is pressed again before its release (a second keyboard, or an injected press).
  unsigned press(unsigned keycode, unsigned vk, int device) {
    if (Key* key = find(keycode)) {
      key->device = device;
      return key->vk;
    }
    keys_.push_back({keycode, vk, device});
    return vk;
  }

  // The code a held key was pressed with, if it is held (repeats go out with it too).
  std::optional<unsigned> code_of(unsigned keycode) const {
    const auto it = std::ranges::find(keys_, keycode, &Key::keycode);
    if (it == keys_.end()) return std::nullopt;
    return it->vk;
  }

  // Forgets the key; returns the code its press was sent with, or nothing when it was not
  // reported down (pressed before the listener started).
  std::optional<unsigned> release(unsigned keycode) {
    const auto it = std::ranges::find(keys_, keycode, &Key::keycode);
    if (it == keys_.end()) return std::nullopt;
    const unsigned vk = it->vk;
    keys_.erase(it);
    return vk;
  }

  // Forgets every key of a device that went away or was disabled, whose releases will never
  // come; returns them, in the order they were pressed, for the caller to release.
  std::vector<Key> release_device(int device) {
    std::vector<Key> gone;
    std::erase_if(keys_, [&](const Key& key) {
      if (key.device != device) return false;
      gone.push_back(key);
      return true;
    });
    return gone;
  }

  // Every key held, in the order they were pressed.
  const std::vector<Key>& keys() const { return keys_; }

private:
  Key* find(unsigned keycode) {
    const auto it = std::ranges::find(keys_, keycode, &Key::keycode);
    return it == keys_.end() ? nullptr : &*it;
  }

  // A handful of keys at most: a vector beats any map here.
  std::vector<Key> keys_;
};

}  // namespace mimble::gtk
