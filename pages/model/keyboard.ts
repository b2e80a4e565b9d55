// The drawn keyboard's key table and the desk anchors the engine aims paws at. Built once at
// start; every global key code lands on exactly one drawn key.
import { shoulders } from "./geometry";
import type { Point } from "./matrix";

export const KEYBOARD = {
  cx: 196,
  top: 262,
  rowPitch: 9.1,
  keyH: 9.1,
  rowW0: 184,
  rowWStep: 4.5,
  radius: 3,
  frameTop: 257.5,
  frameBottom: 305,
  frameTopW: 196,
  frameBottomW: 211,
} as const;

/** Every row is this many key units wide, so lower (wider) rows get wider keys. */
const ROW_UNITS = 13.6;

export type KeyTone = "white" | "grey" | "orange";

export interface KeyCap {
  readonly id: string;
  readonly label: string;
  readonly codes: readonly string[];
  readonly x: number;
  readonly y: number;
  readonly w: number;
  readonly h: number;
  readonly row: number;
  readonly tone: KeyTone;
}

interface KeyEntry {
  label: string;
  codes: string[];
  units?: number;
  tone?: KeyTone;
}

const key = (label: string, codes: string[], units = 1, tone: KeyTone = "white"): KeyEntry => ({
  label,
  codes,
  units,
  tone,
});
const digit = (d: string): KeyEntry => key(d, [`Num${d}`]);
const letter = (l: string): KeyEntry => key(l, [`Key${l}`]);

// The drawn keyboard has no space bar, arrow cluster or modifier row: those codes share the
// nearest drawn keys (Space on V, arrows on right shift and →, modifiers on left shift).
const ROWS: readonly KeyEntry[][] = [
  [
    key("esc", ["Escape", "BackQuote"], 1, "orange"),
    ..."1234567890".split("").map(digit),
    key("-", ["Minus", "Equal"], 1, "grey"),
    key("⌫", ["Backspace", "Delete"], 1.6, "grey"),
  ],
  [
    key("tab", ["Tab"], 1.6, "grey"),
    ..."QWERTYUIOP".split("").map(letter),
    key("[", ["LeftBracket"]),
    key("]", ["RightBracket", "BackSlash"], 1, "grey"),
  ],
  [
    key("caps", ["CapsLock"], 1.6, "grey"),
    ..."ASDFGHJKL".split("").map(letter),
    key(";", ["SemiColon"]),
    key("'", ["Quote"]),
    key("⏎", ["Return", "KpReturn"], 1, "orange"),
  ],
  [
    key("⇧", ["ShiftLeft", "ControlLeft", "Alt", "MetaLeft", "MetaRight"], 1.6, "grey"),
    ..."ZXC".split("").map(letter),
    key("V", ["KeyV", "Space"]),
    ..."BNM".split("").map(letter),
    key(",", ["Comma"]),
    key(".", ["Dot"]),
    key("/", ["Slash"]),
    key("⇧", ["ShiftRight", "UpArrow", "DownArrow"]),
    key("→", ["RightArrow", "LeftArrow", "AltGr", "ControlRight"], 1, "grey"),
  ],
];

function buildKeyCaps(): readonly KeyCap[] {
  const caps: KeyCap[] = [];
  ROWS.forEach((entries, row) => {
    const rowW = KEYBOARD.rowW0 + KEYBOARD.rowWStep * row;
    const unit = rowW / ROW_UNITS;
    const x0 = KEYBOARD.cx - rowW / 2;
    const y = KEYBOARD.top + KEYBOARD.rowPitch * row + KEYBOARD.keyH / 2;
    let a = 0;
    entries.forEach((e, col) => {
      const n = e.units ?? 1;
      const w = n * unit;
      caps.push(
        Object.freeze({
          id: `${row}-${col}`,
          label: e.label,
          codes: Object.freeze([...e.codes]),
          x: x0 + a * unit + w / 2,
          y,
          w,
          h: KEYBOARD.keyH,
          row,
          tone: e.tone ?? "white",
        }),
      );
      a += n;
    });
  });
  return Object.freeze(caps);
}

export const keyCaps: readonly KeyCap[] = buildKeyCaps();

const byCode: ReadonlyMap<string, KeyCap> = new Map(keyCaps.flatMap((k) => k.codes.map((c) => [c, k] as const)));

export const letterKeys: readonly KeyCap[] = Object.freeze(keyCaps.filter((k) => k.codes[0]!.startsWith("Key")));

/** 31-multiplier string hash over UTF-16 code units, as an unsigned 32-bit integer. */
export function hashCode(code: string): number {
  let h = 0;
  for (let i = 0; i < code.length; i++) h = (Math.imul(h, 31) + code.charCodeAt(i)) >>> 0;
  return h;
}

/**
 * The drawn key for a global key code. Codes the table lacks (function keys, navigation,
 * keypad) land on a letter key chosen by a hash, so the same key always presses the same cap.
 */
export function keyForCode(code: string): KeyCap {
  const text = typeof code === "string" ? code : "";
  return byCode.get(text) ?? letterKeys[hashCode(text) % letterKeys.length]!;
}

/** Where idle paws rest: the shoulders' x, just above the keys. */
export const pawRest: { readonly left: Point; readonly right: Point } = {
  left: { x: shoulders.left.x, y: KEYBOARD.top - 3 },
  right: { x: shoulders.right.x, y: KEYBOARD.top - 3 },
};

/** The mouse's position with no pointer offset. */
export const mouseAnchor: Point = { x: 60, y: 280 };
