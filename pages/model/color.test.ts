import { describe, expect, it } from "vitest";
import { contrast, darken, lighten, luminance, outlineColor, parseColor, rimColor, standOut } from "./color";

describe("parseColor", () => {
  it.each([
    ["rgb(10,20,30)", [10, 20, 30]],
    ["rgb( 1, 2 ,3 )", [1, 2, 3]],
    ["rgb()", [0, 0, 0]],
    ["rgb(7)", [7, 0, 0]],
    ["#ff7a59", [255, 122, 89]],
    ["#FF7A59", [255, 122, 89]],
    ["ff7a59", [255, 122, 89]],
    ["#abc", [171, 192, 0]],
    ["#", [0, 0, 0]],
    ["", [0, 0, 0]],
    ["#12345678", [18, 52, 86]],
    ["#zz7a59", [0, 122, 89]],
    ["rgb(300,20,30)", [255, 20, 30]],
  ])("%s reads as %j", (text, [r, g, b]) => {
    expect(parseColor(text)).toEqual({ r, g, b });
  });
});

describe("luminance", () => {
  it.each([
    ["#000000", 0],
    ["#ffffff", 1],
    ["#ff0000", 0.299],
    ["#00ff00", 0.587],
    ["rgb(0,0,255)", 0.114],
    ["#111111", 17 / 255],
  ])("%s has luminance %d", (c, l) => {
    expect(luminance(c)).toBeCloseTo(l, 10);
  });
});

describe("lighten and darken", () => {
  it.each([
    ["#000000", 0.55, "rgb(140,140,140)"],
    ["#111111", 0.55, "rgb(148,148,148)"],
    ["#2b3a55", 0.18, "rgb(81,93,116)"],
    ["rgb(255,255,255)", 0.5, "rgb(255,255,255)"],
    ["#000000", 0, "rgb(0,0,0)"],
    ["#000001", 0.5, "rgb(128,128,128)"],
  ])("lighten(%s, %d) = %s", (c, f, out) => {
    expect(lighten(c, f)).toBe(out);
  });

  it.each([
    ["#ffffff", 0.13, "rgb(222,222,222)"],
    ["#e3a75a", 0.2, "rgb(182,134,72)"],
    ["#fbfaf6", 0.13, "rgb(218,218,214)"],
    ["rgb(1,3,5)", 0.5, "rgb(1,2,3)"],
    ["#ff7a59", 1, "rgb(0,0,0)"],
  ])("darken(%s, %d) = %s", (c, f, out) => {
    expect(darken(c, f)).toBe(out);
  });
});

describe("outlineColor", () => {
  it.each([
    ["#111111", "rgb(148,148,148)"], // dark fur: light grey outline
    ["#e3a75a", "rgb(182,134,72)"], // everything else: 20 % darker
    ["#f7f5f0", "rgb(198,196,192)"],
    ["#8a93a6", "rgb(110,118,133)"],
  ])("%s -> %s", (c, out) => {
    expect(outlineColor(c)).toBe(out);
  });

  it("switches at a luminance of 0.2", () => {
    expect(outlineColor("rgb(52,52,52)")).toBe("rgb(42,42,42)");
    expect(outlineColor("rgb(50,50,50)")).toBe("rgb(163,163,163)");
  });
});

describe("rimColor", () => {
  it.each([
    ["#f7f5f0", "rgb(198,196,192)"], // light: 20 % darker, for a light desktop
    ["#111111", "rgb(88,88,88)"], // dark: a little lighter, for a dark desktop
    ["#2b3a55", "rgb(107,117,136)"], // the keyboard's navy is dark enough to need one
    ["#8a93a6", undefined], // mid tones show on both
    ["#e2883a", undefined],
  ])("%s -> %s", (c, out) => {
    expect(rimColor(c)).toBe(out);
  });
});

describe("standOut", () => {
  it.each([
    // colour, grounds, least contrast -> colour drawn
    ["#2a2a2a", ["#f7f4ee", "#e2883a"], 0.3, "#2a2a2a"], // already stands out: unchanged
    ["#8d8d8d", ["#8a93a6"], 0.25, "rgb(82,82,82)"], // over light-ish fur: the least darker shade
    ["#f08a3c", ["#3a3a3a"], 0.45, "rgb(242,156,89)"], // over dark fur: the least lighter shade
    ["#c8a01e", ["#e2883a", "#f7f4ee"], 0.3, "rgb(98,78,15)"], // below both grounds
    ["#808080", ["#000000", "#ffffff"], 0.6, "#808080"], // no shade can: the closest is kept
  ])("%s over %j by %d -> %s", (c, grounds, min, out) => {
    const got = standOut(c, grounds, min);
    expect(got).toBe(out);
    if (got !== c) {
      const worst = Math.min(...grounds.map((g) => contrast(got, g)));
      expect(worst).toBeGreaterThanOrEqual(min);
    }
  });

  it("contrast is the difference in luminance", () => {
    expect(contrast("#ffffff", "#000000")).toBe(1);
    expect(contrast("#e2883a", "#c8a01e")).toBeLessThan(0.02);
  });
});
