// Every key the host names reaches the pet under that name standalone too: the browser's code
// for the key is renamed to the host's. The host's names are read from its own key table, so a
// key added there without a row here fails. Every key of that table has a browser code.
import { describe, expect, it } from "vitest";
import { cppBlock, readHostSource, stringLiterals } from "../testing/hostSource";
import { standaloneCode } from "./hostKeyNames";

const KEY_TABLE_CPP = new URL("../../src/core/input/key_table.cpp", import.meta.url);

const DIGITS = [..."0123456789"];
const LETTERS = [..."ABCDEFGHIJKLMNOPQRSTUVWXYZ"];
const FUNCTION_KEYS = Array.from({ length: 12 }, (_, i) => `F${i + 1}`);
const same = (code: string): [string, string] => [code, code];

/** Browser `KeyboardEvent.code` -> the host's name, covering the host's whole table. */
const BROWSER_TO_HOST: ReadonlyArray<[code: string, host: string]> = [
  ...["Backspace", "Tab", "Pause", "CapsLock", "Escape", "Space"].map(same),
  ["Enter", "Return"],
  ["NumpadEnter", "Return"],
  ...["PageUp", "PageDown", "End", "Home", "PrintScreen", "Insert", "Delete"].map(same),
  ["ArrowLeft", "LeftArrow"],
  ["ArrowUp", "UpArrow"],
  ["ArrowRight", "RightArrow"],
  ["ArrowDown", "DownArrow"],
  ...DIGITS.map((d): [string, string] => [`Digit${d}`, `Num${d}`]),
  ...DIGITS.map((d): [string, string] => [`Numpad${d}`, `Kp${d}`]),
  ...LETTERS.map((l) => same(`Key${l}`)),
  same("MetaLeft"),
  ["NumpadMultiply", "KpMultiply"],
  ["NumpadAdd", "KpPlus"],
  ["NumpadSubtract", "KpMinus"],
  ["NumpadDecimal", "KpDelete"],
  ["NumpadDivide", "KpDivide"],
  ...FUNCTION_KEYS.map(same),
  ...["NumLock", "ScrollLock", "ShiftLeft", "ShiftRight", "ControlLeft", "ControlRight"].map(same),
  ["AltLeft", "Alt"],
  ["AltRight", "AltGr"],
  ["Semicolon", "SemiColon"],
  same("Equal"),
  same("Comma"),
  same("Minus"),
  ["Period", "Dot"],
  same("Slash"),
  ["Backquote", "BackQuote"],
  ["BracketLeft", "LeftBracket"],
  ["Backslash", "BackSlash"],
  ["BracketRight", "RightBracket"],
  same("Quote"),
  same("IntlBackslash"),
];

/**
 * Every name the host's key table gives a key that goes out with a code: the first text of
 * each row of its single keys (a row without a code names a key no event carries), and every
 * name of its numbered runs.
 */
function hostKeyNames(): string[] {
  const source = readHostSource(KEY_TABLE_CPP);
  const rows = cppBlock(source, /\bkSingleKeys\[\]\s*=/);
  const single = [...rows.matchAll(/\{\s*"([^"]+)"\s*,\s*([^,]+),/g)].filter((m) => !m[2]!.includes("nullopt")).map((m) => m[1]!);
  const runs = ["kDigits", "kLetters", "kKeypadDigits", "kFunctionKeys"].flatMap((name) =>
    stringLiterals(cppBlock(source, new RegExp(`\\b${name}\\[\\]\\s*=`))));
  return [...single, ...runs];
}

describe("a browser key's code, standalone", () => {
  it.each(BROWSER_TO_HOST)("%s is the host's %s", (code, host) => {
    expect(standaloneCode(code)).toBe(host);
  });

  it("the table above covers every name of the host's key table", () => {
    const names = hostKeyNames();
    expect(names.length, `no key names read from ${KEY_TABLE_CPP.pathname}`).toBeGreaterThan(50);
    expect([...new Set(BROWSER_TO_HOST.map(([, host]) => host))].sort()).toEqual([...new Set(names)].sort());
  });

  // The host calls these "Unknown(<code>)", or has no key for them: nothing to match.
  it.each(["MetaRight", "ContextMenu", "F13", "AudioVolumeUp", "Unidentified", ""])("%j, a key the host does not name, stays as it is", (code) => {
    expect(standaloneCode(code)).toBe(code);
  });
});
