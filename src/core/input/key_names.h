#pragma once
// Stable key names (`code`) from Windows virtual-key codes, the names the pages know.
#include <optional>
#include <string>
#include <string_view>

namespace mimble {

// The name of a key the naming table lists, nothing for any other code.
std::optional<std::string_view> named_key(unsigned vk);

// The `code` of a key: its name, or "Unknown(<vk in decimal>)".
std::string key_code(unsigned vk);

// Virtual-key codes the listener itself looks at.
namespace vk {
inline constexpr unsigned kKeyH = 72;
inline constexpr unsigned kKeyL = 76;
inline constexpr unsigned kShiftLeft = 160;
inline constexpr unsigned kShiftRight = 161;
inline constexpr unsigned kControlLeft = 162;
inline constexpr unsigned kControlRight = 163;
inline constexpr unsigned kAlt = 164;
inline constexpr unsigned kAltGr = 165;
}  // namespace vk

}  // namespace mimble
