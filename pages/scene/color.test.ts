import { describe, expect, it } from "vitest";
import { darken, lighten, luminance, outlineColor, parseColor } from "./color";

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
