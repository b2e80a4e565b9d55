#pragma once
// The key vocabulary, once for every platform. Keys are numbered by their Windows virtual-key
// codes: the system's own numbering on Windows, and the one the X11 table (and through it the
// kernel's devices) maps each X key onto, by the constants below and never by number. The
// table gives each key the pages know its name on the wire (the `code` of pet-input) and the
// rule its label follows (label.h).
#include <optional>
#include <span>
#include <string_view>

namespace mimble {

// The Windows virtual-key codes the host and the platforms' input sources use, as the Windows
// headers number them.
namespace vk {
inline constexpr unsigned kBackspace = 0x08;
inline constexpr unsigned kTab = 0x09;
inline constexpr unsigned kClear = 0x0C;   // keypad 5 with Num Lock off
inline constexpr unsigned kReturn = 0x0D;  // main and keypad Enter share it
inline constexpr unsigned kShift = 0x10;   // either Shift, as some injectors send it
inline constexpr unsigned kControl = 0x11;  // either Ctrl
inline constexpr unsigned kMenu = 0x12;     // either Alt
inline constexpr unsigned kPause = 0x13;
inline constexpr unsigned kCapsLock = 0x14;
inline constexpr unsigned kEscape = 0x1B;
inline constexpr unsigned kSpace = 0x20;
inline constexpr unsigned kPageUp = 0x21;
inline constexpr unsigned kPageDown = 0x22;
inline constexpr unsigned kEnd = 0x23;
inline constexpr unsigned kHome = 0x24;
inline constexpr unsigned kLeftArrow = 0x25;
inline constexpr unsigned kUpArrow = 0x26;
inline constexpr unsigned kRightArrow = 0x27;
inline constexpr unsigned kDownArrow = 0x28;
inline constexpr unsigned kPrintScreen = 0x2C;
inline constexpr unsigned kInsert = 0x2D;
inline constexpr unsigned kDelete = 0x2E;
inline constexpr unsigned kNum0 = 0x30;  // the main block's digits follow: '0' to '9'
inline constexpr unsigned kKeyA = 0x41;  // the letters follow: 'A' to 'Z'
inline constexpr unsigned kMetaLeft = 0x5B;
inline constexpr unsigned kRightWindows = 0x5C;
inline constexpr unsigned kContextMenu = 0x5D;
inline constexpr unsigned kKp0 = 0x60;  // the keypad's digits follow
inline constexpr unsigned kKpMultiply = 0x6A;
inline constexpr unsigned kKpPlus = 0x6B;
inline constexpr unsigned kKpMinus = 0x6D;
inline constexpr unsigned kKpDelete = 0x6E;  // the keypad's decimal point
inline constexpr unsigned kKpDivide = 0x6F;
inline constexpr unsigned kF1 = 0x70;  // F2 to F24 follow
inline constexpr unsigned kNumLock = 0x90;
inline constexpr unsigned kScrollLock = 0x91;
inline constexpr unsigned kShiftLeft = 0xA0;
inline constexpr unsigned kShiftRight = 0xA1;
inline constexpr unsigned kControlLeft = 0xA2;
inline constexpr unsigned kControlRight = 0xA3;
inline constexpr unsigned kAlt = 0xA4;    // left Alt
inline constexpr unsigned kAltGr = 0xA5;  // right Alt
inline constexpr unsigned kVolumeMute = 0xAD;
inline constexpr unsigned kVolumeDown = 0xAE;
inline constexpr unsigned kVolumeUp = 0xAF;
// The punctuation keys are named by what they type on the US layout.
inline constexpr unsigned kSemiColon = 0xBA;
inline constexpr unsigned kEqual = 0xBB;
inline constexpr unsigned kComma = 0xBC;
inline constexpr unsigned kMinus = 0xBD;
inline constexpr unsigned kDot = 0xBE;
inline constexpr unsigned kSlash = 0xBF;
inline constexpr unsigned kBackQuote = 0xC0;
inline constexpr unsigned kLeftBracket = 0xDB;
inline constexpr unsigned kBackSlash = 0xDC;
inline constexpr unsigned kRightBracket = 0xDD;
inline constexpr unsigned kQuote = 0xDE;
inline constexpr unsigned kIntlBackslash = 0xE2;  // the key between left Shift and Z
inline constexpr unsigned kPacket = 0xE7;         // a character injected as Unicode, not a key

// The keys numbered in runs, by their place in the run.
constexpr unsigned letter(char capital) { return kKeyA + static_cast<unsigned>(capital - 'A'); }
constexpr unsigned digit(unsigned n) { return kNum0 + n; }
constexpr unsigned keypad_digit(unsigned n) { return kKp0 + n; }
constexpr unsigned function_key(unsigned n) { return kF1 + (n - 1); }
}  // namespace vk

// How a key's label is found (label.h): a fixed label, whatever the key types; or, for every
// other key, the text the press types, and failing that the key's name.
struct LabelRule {
  std::string_view fixed;  // empty for the typed-text rule
  constexpr bool is_fixed() const { return !fixed.empty(); }
};
inline constexpr LabelRule kLabelFromText{};
constexpr LabelRule fixed_label(std::string_view label) { return {label}; }

struct KeyEntry {
  std::string_view code;       // the name on the wire
  std::optional<unsigned> vk;  // nothing for a name the pages know that no code goes out as
  LabelRule label;
};

// Every entry, each name and each code once.
std::span<const KeyEntry> key_table();

// The entry of a virtual-key code, or null: a code the table does not name goes out as
// "Unknown(<code>)".
const KeyEntry* key_with_vk(unsigned vk);

// The entry of a name on the wire, or null.
const KeyEntry* key_with_code(std::string_view code);

}  // namespace mimble
