import { describe, expect, it } from "vitest";
import { shownOpacity, shownScale, wheelScale, windowSizeFor } from "./petWindow";

describe("windowSizeFor", () => {
  it.each([
    [1, 362, 322],
    [1.25, 453, 403],
    [0.5, 181, 161],
    [2.5, 905, 805],
    [1.5, 543, 483],
  ])("scale %s gives %s × %s", (scale, width, height) => {
    expect(windowSizeFor(scale)).toEqual({ width, height });
  });
});

describe("wheelScale", () => {
  it.each([
    [2.45, -1, 2.5],
    [2.5, -1, 2.5],
    [0.55, 1, 0.5],
    [0.5, 1, 0.5],
    [1.25, -1, 1.35],
    [1, 0, 0.9],
    [3, 1, 2.5],
    [3, -1, 2.5],
    [0.2, -1, 0.5],
  ])("from %s with delta %s gives %s", (from, deltaY, to) => {
    expect(wheelScale(from, deltaY)).toBe(to);
  });

  it("ten notches up from 1 give exactly 2", () => {
    let scale = 1;
    for (let i = 0; i < 10; i++) scale = wheelScale(scale, -100);
    expect(scale).toBe(2);
  });

  it("a stored scale that is not a number steps from 1", () => {
    expect(wheelScale(Number.NaN, -1)).toBe(1.1);
  });
});

describe("a stored record the controls could not have written still shows a visible pet within reach", () => {
  it.each<[unknown, number, { width: number; height: number }]>([
    // stored scale -> drawn scale, window size asked of the host (at most 905 × 805)
    [1.25, 1.25, { width: 453, height: 403 }],
    [3, 2.5, { width: 905, height: 805 }],
    [1e9, 2.5, { width: 905, height: 805 }],
    [Infinity, 1, { width: 362, height: 322 }],
    [0.2, 0.5, { width: 181, height: 161 }],
    [0, 0.5, { width: 181, height: 161 }],
    [-2, 0.5, { width: 181, height: 161 }],
    [-Infinity, 1, { width: 362, height: 322 }],
    [NaN, 1, { width: 362, height: 322 }],
    ["2", 1, { width: 362, height: 322 }],
    [null, 1, { width: 362, height: 322 }],
  ])("scale %s is drawn at %s in a window of %o", (stored, scale, size) => {
    expect(shownScale(stored)).toBe(scale);
    expect(windowSizeFor(shownScale(stored))).toEqual(size);
  });

  it.each<[unknown, number]>([
    // stored opacity -> the pet view's opacity
    [0.6, 0.6],
    [0.3, 0.3],
    [0.1, 0.3],
    [0, 0.3],
    [-1, 0.3],
    [-Infinity, 1],
    [7, 1],
    [Infinity, 1],
    [NaN, 1],
    [undefined, 1],
  ])("opacity %s is shown as %s", (stored, opacity) => {
    expect(shownOpacity(stored)).toBe(opacity);
  });
});
