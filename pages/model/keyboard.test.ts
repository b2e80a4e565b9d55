import { describe, expect, it } from "vitest";
import { hashCode, keyCaps, keyForCode, letterKeys, mouseAnchor, pawRest } from "./keyboard";

const byId = (id: string) => keyCaps.find((k) => k.id === id)!;

describe("key table", () => {
  it("has 52 keys, 13 per row, each row 13.6 units wide", () => {
    expect(keyCaps).toHaveLength(52);
    for (let row = 0; row < 4; row++) {
      const keys = keyCaps.filter((k) => k.row === row);
      expect(keys.map((k) => k.id)).toEqual(Array.from({ length: 13 }, (_, c) => `${row}-${c}`));
      const rowW = 184 + 4.5 * row;
      const sum = keys.reduce((s, k) => s + k.w, 0);
      expect(sum).toBeCloseTo(rowW, 9);
      // Keys tile the row without gaps: each starts where the previous one ends.
      const left = 196 - rowW / 2;
      let edge = left;
      for (const k of keys) {
        expect(k.x - k.w / 2).toBeCloseTo(edge, 9);
        edge += k.w;
      }
    }
  });

  it.each([
    ["0-0", "esc", 110.765, 266.55, 13.529, "orange"],
    ["0-12", "⌫", 277.176, 266.55, 21.647, "grey"],
    ["1-0", "tab", 112.838, 275.65, 22.176, "grey"],
    ["2-12", "⏎", 285.404, 284.75, 14.191, "orange"],
    ["3-4", "V", 171.312, 293.85, 14.522, "white"],
    ["3-12", "→", 287.489, 293.85, 14.522, "grey"],
    ["1-11", "[", 269.46, 275.65, 13.86, "white"],
  ])("%s (%s) at x %d, y %d, width %d, tone %s", (id, label, x, y, w, tone) => {
    const k = byId(id);
    expect(k.label).toBe(label);
    expect(k.x).toBeCloseTo(x, 2);
    expect(k.y).toBeCloseTo(y, 9);
    expect(k.w).toBeCloseTo(w, 2);
    expect(k.h).toBe(9.1);
    expect(k.tone).toBe(tone);
  });

  it("lists no code twice", () => {
    const codes = keyCaps.flatMap((k) => k.codes);
    expect(new Set(codes).size).toBe(codes.length);
  });
});

describe("keyForCode", () => {
  it.each([
    ["KeyA", "2-1"],
    ["Num1", "0-1"],
    ["Num0", "0-10"],
    ["Escape", "0-0"],
    ["BackQuote", "0-0"],
    ["Space", "3-4"],
    ["KpReturn", "2-12"],
    ["Return", "2-12"],
    ["Equal", "0-11"],
    ["ShiftLeft", "3-0"],
    ["Alt", "3-0"],
    ["MetaRight", "3-0"],
    ["UpArrow", "3-11"],
    ["LeftArrow", "3-12"],
    ["ControlRight", "3-12"],
    ["BackSlash", "1-12"],
    ["Delete", "0-12"],
    // Codes the table lacks land on a letter key by hash.
    ["F1", "1-10"],
    ["F2", "2-1"],
    ["Home", "3-1"],
    ["Enter", "3-4"],
    ["", "1-1"],
  ])("%s -> %s", (code, id) => {
    expect(keyForCode(code).id).toBe(id);
  });

  it("hashes like a 31-multiplier string hash held unsigned", () => {
    expect(hashCode("")).toBe(0);
    expect(hashCode("F1")).toBe(2219);
    // Long codes wrap around 2^32 rather than losing precision.
    const long = "Unidentified-Key-With-A-Long-Name";
    let h = 0n;
    for (const ch of long) h = (h * 31n + BigInt(ch.charCodeAt(0))) % 2n ** 32n;
    expect(hashCode(long)).toBe(Number(h));
  });

  it("is stable and always lands on a letter for unknown codes", () => {
    const unknown = ["F1", "F12", "Home", "End", "PageUp", "Kp7", "NumLock", "PrintScreen", "Unknown(300)", "ä", "\u{1F431}"];
    for (const code of unknown) {
      const first = keyForCode(code);
      expect(letterKeys).toContain(first);
      expect(keyForCode(code)).toBe(first);
    }
  });

  it("answers a key even for input that is not text", () => {
    expect(keyForCode(undefined as unknown as string).id).toBe("1-1");
  });
});

describe("desk anchors", () => {
  it("letterKeys lists the 26 letters in table order", () => {
    expect(letterKeys.map((k) => k.label).join("")).toBe("QWERTYUIOPASDFGHJKLZXCVBNM");
  });

  it("paws rest at the shoulders' x just above the keys; the mouse sits at (60, 280)", () => {
    expect(pawRest).toEqual({ left: { x: 151, y: 259 }, right: { x: 189, y: 259 } });
    expect(mouseAnchor).toEqual({ x: 60, y: 280 });
  });
});
