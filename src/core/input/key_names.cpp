#include "core/input/key_names.h"

#include <charconv>

#include "core/input/key_table.h"

namespace mimble {

std::optional<std::string_view> named_key(unsigned vk) {
  if (const KeyEntry* entry = key_with_vk(vk)) return entry->code;
  return std::nullopt;
}

std::string key_code(unsigned vk) {
  if (auto name = named_key(vk)) return std::string(*name);
  char digits[16];
  const auto end = std::to_chars(digits, digits + sizeof digits, vk).ptr;
  std::string code = "Unknown(";
  code.append(digits, end).push_back(')');
  return code;
}

}  // namespace mimble
