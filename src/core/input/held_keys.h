#pragma once
// The keys a hook has reported down and not yet up, in the order they were pressed: per
// physical key, the virtual-key code its press went out with. A release goes out with the
// code of its press, whatever the keypad, modifier or layout state has become since (Num Lock
// toggled or Shift let go while a keypad key is held, another layout chosen), so the pages
// never keep a key that nothing will release. Keys whose releases will never come are found
// here and released: those of a device that went away, and on Windows those released out of
// the hooks' sight (on the secure desktop, in a locked session, or while the system skipped
// the hook). Windows also builds the keyboard state it hands the layout from these keys.
// Pure: the caller passes the clock. Listener thread only.
#include <chrono>
#include <optional>
#include <vector>

namespace mimble {

class HeldKeys {
public:
  using Clock = std::chrono::steady_clock;

  struct Key {
    // Which physical key, in the platform's own numbering (an X keycode; on Windows, see
    // key_identity), which stays the same when the key's code changes.
    unsigned id;
    unsigned vk;  // the code its press went out with
    // The input device that pressed it (an XInput2 device, a kernel device), where the
    // platform tells them apart.
    int device = 0;
    // Whether its press went out, and so its release must: the Ctrl that Windows makes up
    // around AltGr is held, for the layout, but never reported.
    bool reported = true;
    Clock::time_point seen{};  // when its press, or its latest repeat, was seen
    friend bool operator==(const Key&, const Key&) = default;
  };

  struct Press {
    unsigned vk;  // the code to send
    bool repeat;  // the key was down already
  };

  // Records a press. A key pressed again before its release (an automatic repeat, a second
  // keyboard, a press sent again) keeps the code and the report of its first press, and
  // takes the device and the time of this one.
  Press press(const Key& key);

  // The code a held key was pressed with, if it is held (repeats go out with it too).
  std::optional<unsigned> code_of(unsigned id) const;

  // Forgets the key; nothing when it was not down (pressed before the hook started).
  std::optional<Key> release(unsigned id);

  // Forgets every key of a device that went away or was disabled, whose releases will never
  // come; returns them, in the order they were pressed, for the caller to release.
  std::vector<Key> release_device(int device);

  // Forgets every key, returning them in the order they were pressed.
  std::vector<Key> release_all();

  // Forgets the keys not seen for `quiet` that the system says are up (`is_down(vk)` false).
  // A key seen more recently is left alone: a system may update its own key state only after
  // the hooks have had the event, so a fresh press may not show in it yet.
  template <class IsDown>
  std::vector<Key> release_lost(Clock::time_point now, Clock::duration quiet, IsDown is_down) {
    return release_if([&](const Key& key) { return now - key.seen >= quiet && !is_down(key.vk); });
  }

  bool empty() const { return keys_.empty(); }
  // Every key held, in the order they were pressed.
  const std::vector<Key>& keys() const { return keys_; }

private:
  template <class Gone>
  std::vector<Key> release_if(Gone gone) {
    std::vector<Key> released;
    std::erase_if(keys_, [&](const Key& key) {
      if (!gone(key)) return false;
      released.push_back(key);
      return true;
    });
    return released;
  }

  // A handful of keys at most: a vector beats any map here.
  std::vector<Key> keys_;
};

}  // namespace mimble
