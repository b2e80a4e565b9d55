// The global hook names each key after the host's key table, the names the drawn keyboard is
// built on; a browser names it by `KeyboardEvent.code`. Where the two names differ the
// standalone page takes the host's, so a key presses the same drawn key in a browser as in the
// host's window instead of a letter picked by hashing a name the keyboard does not know.

const DIGITS = "0123456789".split("");

/** Browser code -> the host's name, for every key the host names otherwise. */
const HOST_NAMES: ReadonlyMap<string, string> = new Map([
  ["Enter", "Return"],
  // The host tells the two Enter keys apart by nothing: they share one key code there.
  ["NumpadEnter", "Return"],
  ...DIGITS.map((d) => [`Digit${d}`, `Num${d}`] as const),
  ...DIGITS.map((d) => [`Numpad${d}`, `Kp${d}`] as const),
  ["NumpadMultiply", "KpMultiply"],
  ["NumpadAdd", "KpPlus"],
  ["NumpadSubtract", "KpMinus"],
  ["NumpadDecimal", "KpDelete"],
  ["NumpadDivide", "KpDivide"],
  ["ArrowLeft", "LeftArrow"],
  ["ArrowUp", "UpArrow"],
  ["ArrowRight", "RightArrow"],
  ["ArrowDown", "DownArrow"],
  ["AltLeft", "Alt"],
  ["AltRight", "AltGr"],
  ["Semicolon", "SemiColon"],
  ["Period", "Dot"],
  ["Backquote", "BackQuote"],
  ["BracketLeft", "LeftBracket"],
  ["Backslash", "BackSlash"],
  ["BracketRight", "RightBracket"],
]);

/**
 * The host's name for the key a browser calls `code`. A code the host names alike passes as it
 * is, and so does one the host has no name for.
 */
export function standaloneCode(code: string): string {
  return HOST_NAMES.get(code) ?? code;
}
