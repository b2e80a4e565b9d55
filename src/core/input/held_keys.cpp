#include "core/input/held_keys.h"

#include <algorithm>
#include <utility>

namespace mimble {

HeldKeys::Press HeldKeys::press(const Key& key) {
  const auto held = std::ranges::find(keys_, key.id, &Key::id);
  if (held == keys_.end()) {
    keys_.push_back(key);
    return {key.vk, false};
  }
  held->device = key.device;
  held->seen = key.seen;
  return {held->vk, true};
}

std::optional<unsigned> HeldKeys::code_of(unsigned id) const {
  const auto held = std::ranges::find(keys_, id, &Key::id);
  if (held == keys_.end()) return std::nullopt;
  return held->vk;
}

std::optional<HeldKeys::Key> HeldKeys::release(unsigned id) {
  const auto it = std::ranges::find(keys_, id, &Key::id);
  if (it == keys_.end()) return std::nullopt;
  const Key key = *it;
  keys_.erase(it);
  return key;
}

std::vector<HeldKeys::Key> HeldKeys::release_device(int device) {
  return release_if([device](const Key& key) { return key.device == device; });
}

std::vector<HeldKeys::Key> HeldKeys::release_all() { return std::exchange(keys_, {}); }

}  // namespace mimble
