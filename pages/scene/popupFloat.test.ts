import { describe, expect, it } from "vitest";
import { POP_EASING, popKeyframes } from "./popupFloat";

describe("popup float", () => {
  it.each([
    // drift -> last frame's transform
    [0, "translate(calc(-50% + 0px), -320%) scale(0.9) rotate(0deg)"],
    [20, "translate(calc(-50% + 20px), -320%) scale(0.9) rotate(12deg)"],
    [-15, "translate(calc(-50% + -15px), -320%) scale(0.9) rotate(-9deg)"],
  ])("drift %d ends at %s", (drift, last) => {
    const frames = popKeyframes(drift);
    expect(frames.map((f) => [f.offset, f.opacity])).toEqual([
      [0, 0],
      [0.15, 1],
      [1, 0],
    ]);
    expect(frames[0]!.transform).toBe("translate(-50%, -30%) scale(0.5)");
    expect(frames[1]!.transform).toBe("translate(-50%, -80%) scale(1.15)");
    expect(frames[2]!.transform).toBe(last);
    // Each step eases on its own, as a style sheet's timing function would.
    expect(frames.slice(0, 2).every((f) => f.easing === POP_EASING)).toBe(true);
  });
});
