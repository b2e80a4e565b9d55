import { describe, expect, it } from "vitest";
import { percentLabel, seenLabel, sliderFill } from "./sliderValues";

describe("slider values", () => {
  it.each([
    [0.5, 0.5, 2.5, 0],
    [1.5, 0.5, 2.5, 50],
    [2.5, 0.5, 2.5, 100],
    [45, 10, 300, (35 / 290) * 100],
  ])("%f on %f..%f fills %f % of the track", (value, min, max, fill) => {
    expect(sliderFill(value, min, max)).toBeCloseTo(fill, 6);
  });

  it("labels sizes and opacities as whole percentages, rounding away float noise", () => {
    expect([0.5, 1.25, 2.5, 1.15].map(percentLabel)).toEqual(["50%", "125%", "250%", "115%"]);
    expect([0.3, 0.55, 1].map(seenLabel)).toEqual(["30% seen", "55% seen", "100% seen"]);
  });
});
