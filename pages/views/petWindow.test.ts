import { describe, expect, it } from "vitest";
import { wheelScale, windowSizeFor } from "./petWindow";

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
