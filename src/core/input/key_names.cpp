#include "core/input/key_names.h"

#include <array>
#include <charconv>

namespace mimble {
namespace {

constexpr std::array<std::string_view, 256> make_names() {
  std::array<std::string_view, 256> n{};
  n[8] = "Backspace";
  n[9] = "Tab";
  n[13] = "Return";  // main and keypad Enter share the code
  n[19] = "Pause";
  n[20] = "CapsLock";
  n[27] = "Escape";
  n[32] = "Space";
  n[33] = "PageUp";
  n[34] = "PageDown";
  n[35] = "End";
  n[36] = "Home";
  n[37] = "LeftArrow";
  n[38] = "UpArrow";
  n[39] = "RightArrow";
  n[40] = "DownArrow";
  n[44] = "PrintScreen";
  n[45] = "Insert";
  n[46] = "Delete";
  constexpr std::string_view digits[] = {"Num0", "Num1", "Num2", "Num3", "Num4",
                                         "Num5", "Num6", "Num7", "Num8", "Num9"};
  constexpr std::string_view keypad[] = {"Kp0", "Kp1", "Kp2", "Kp3", "Kp4",
                                         "Kp5", "Kp6", "Kp7", "Kp8", "Kp9"};
  for (unsigned i = 0; i < 10; ++i) {
    n[48 + i] = digits[i];
    n[96 + i] = keypad[i];
  }
  constexpr std::string_view letters[] = {
      "KeyA", "KeyB", "KeyC", "KeyD", "KeyE", "KeyF", "KeyG", "KeyH", "KeyI",
      "KeyJ", "KeyK", "KeyL", "KeyM", "KeyN", "KeyO", "KeyP", "KeyQ", "KeyR",
      "KeyS", "KeyT", "KeyU", "KeyV", "KeyW", "KeyX", "KeyY", "KeyZ"};
  for (unsigned i = 0; i < 26; ++i) n[65 + i] = letters[i];
  n[91] = "MetaLeft";
  n[106] = "KpMultiply";
  n[107] = "KpPlus";
  n[109] = "KpMinus";
  n[110] = "KpDelete";
  n[111] = "KpDivide";
  constexpr std::string_view functions[] = {"F1", "F2", "F3", "F4",  "F5",  "F6",
                                            "F7", "F8", "F9", "F10", "F11", "F12"};
  for (unsigned i = 0; i < 12; ++i) n[112 + i] = functions[i];
  n[144] = "NumLock";
  n[145] = "ScrollLock";
  n[160] = "ShiftLeft";
  n[161] = "ShiftRight";
  n[162] = "ControlLeft";
  n[163] = "ControlRight";
  n[164] = "Alt";
  n[165] = "AltGr";
  n[186] = "SemiColon";
  n[187] = "Equal";
  n[188] = "Comma";
  n[189] = "Minus";
  n[190] = "Dot";
  n[191] = "Slash";
  n[192] = "BackQuote";
  n[219] = "LeftBracket";
  n[220] = "BackSlash";
  n[221] = "RightBracket";
  n[222] = "Quote";
  n[226] = "IntlBackslash";
  return n;
}

constexpr auto kNames = make_names();

}  // namespace

std::optional<std::string_view> named_key(unsigned vk) {
  if (vk >= kNames.size() || kNames[vk].empty()) return std::nullopt;
  return kNames[vk];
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
