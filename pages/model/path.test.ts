import { describe, expect, it } from "vitest";
import { cubicBezierEase, easeInOut, lerpPath, mirrorX, pathD, roundedPolygon, type PathData } from "./path";

const shape: PathData = [
  ["M", 0, 0],
  ["C", 1, 2, 3, 4, 5, 6],
  ["Q", 7, 8, 9, 10],
  ["L", 11.456, 12],
  ["Z"],
];

describe("path helpers", () => {
  it("writes commands compactly", () => {
    expect(pathD(shape)).toBe("M0 0 C1 2 3 4 5 6 Q7 8 9 10 L11.46 12 Z");
  });

  it("mirrors every x about the axis and leaves y alone", () => {
    expect(mirrorX(shape, 170)).toEqual([
      ["M", 340, 0],
      ["C", 339, 2, 337, 4, 335, 6],
      ["Q", 333, 8, 331, 10],
      ["L", 340 - 11.456, 12],
      ["Z"],
    ]);
  });

  it("interpolates every coordinate linearly", () => {
    const a: PathData = [["M", 0, 10], ["C", 0, 0, 10, 10, 20, 20]];
    const b: PathData = [["M", 10, 30], ["C", 10, 10, 30, 30, 40, 0]];
    expect(lerpPath(a, b, 0)).toEqual(a);
    expect(lerpPath(a, b, 1)).toEqual(b);
    expect(lerpPath(a, b, 0.25)).toEqual([["M", 2.5, 15], ["C", 2.5, 2.5, 15, 15, 25, 15]]);
  });

  it("refuses shapes that do not correspond", () => {
    expect(() => lerpPath([["M", 0, 0]], [["L", 0, 0]], 0.5)).toThrow(/differs/);
    expect(() => lerpPath([["M", 0, 0]], [], 0.5)).toThrow(/length/);
  });

  it.each([
    [0, 0],
    [1, 1],
    [0.5, 0.5],
    [0.25, 0.129],
    [0.75, 0.871],
  ])("ease-in-out at %d is %d", (x, y) => {
    expect(easeInOut(x)).toBeCloseTo(y, 3);
  });

  it("a linear timing curve is the identity", () => {
    for (const x of [0.1, 0.33, 0.9]) expect(cubicBezierEase(0, 0, 1, 1, x)).toBeCloseTo(x, 9);
  });

  it("rounds each corner of a polygon by a quadratic through the corner", () => {
    const d = roundedPolygon(
      [
        { x: 0, y: 0 },
        { x: 100, y: 0 },
        { x: 100, y: 50 },
      ],
      10,
    );
    expect(d.startsWith("M")).toBe(true);
    expect(d.match(/Q/g)).toHaveLength(3);
    expect(d).toContain("Q100 0 100 10");
    expect(d.endsWith("Z")).toBe(true);
  });
});
