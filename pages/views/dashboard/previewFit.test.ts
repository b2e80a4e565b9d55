import { describe, expect, it } from "vitest";
import { previewFit } from "./previewFit";

describe("previewFit", () => {
  it.each([
    // the tighter side decides: 200 / 322 × 0.92
    [300, 200, 0.5714],
    // room for the whole scene twice over: 724 / 362 × 0.92
    [724, 1000, 1.84],
    // too small to be useful: held at the floor
    [40, 30, 0.4],
    [0, 0, 0.4],
  ])("an area of %i × %i px draws the scene at %f", (width, height, scale) => {
    expect(previewFit(width, height)).toBeCloseTo(scale, 3);
  });
});
