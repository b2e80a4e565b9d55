import { describe, expect, it } from "vitest";
import { POP_MS, popEase, popFrame, popupFlight } from "./popupFloat";

describe("popup float", () => {
  // The key frames: 0 % (hidden, low, half size), 15 % (opaque, risen a little, 1.15 x), 100 %
  // (hidden, risen 3.2 heights, drifted, 0.9 x, turned 0.6 deg a unit of drift).
  it.each([
    // kind, drift, fraction of the float -> opacity, x share, drift, y share, scale, rotate
    ["key", 0, 0, [0, -0.5, 0, -0.3, 0.5, 0]],
    ["key", 20, 0.15, [1, -0.5, 0, -0.8, 1.15, 0]],
    ["key", 20, 1, [0, -0.5, 20, -3.2, 0.9, 12]],
    ["spark", -15, 1, [0, -0.5, -15, -3.2, 0.9, -9]],
    ["key", 20, 2, [0, -0.5, 20, -3.2, 0.9, 12]], // held at its last frame
  ] as const)("%s drifting %d at %d of its float", (kind, drift, fraction, expected) => {
    const f = popFrame(kind, drift, fraction * POP_MS[kind]);
    const got = [f.opacity, f.xShare, f.drift, f.yShare, f.scale, f.rotate];
    got.forEach((v, i) => expect(v).toBeCloseTo(expected[i]!, 9));
  });

  it("eases each step on its own with the pop curve", () => {
    // halfway through the first step and through the second
    const a = popFrame("key", 10, 0.075 * 950);
    expect(a.opacity).toBeCloseTo(popEase(0.5), 9);
    expect(a.scale).toBeCloseTo(0.5 + 0.65 * popEase(0.5), 9);
    const b = popFrame("key", 10, 0.575 * 950);
    expect(b.opacity).toBeCloseTo(1 - popEase(0.5), 9);
    expect(b.drift).toBeCloseTo(10 * popEase(0.5), 9);
    expect(popEase(0.5)).toBeGreaterThan(0.8); // fast out, slow in: most of the rise comes early
  });
});

describe("a popup's flight", () => {
  it.each([
    ["key", 17, 18, 36],
    ["key", 40, 18, -30],
    ["spark", 15, 15, 0],
  ] as const)("a %s of %s × %s drifting %s stays in its flight box at every moment", (kind, width, height, drift) => {
    const flight = popupFlight(100, 250, width, height, drift);
    for (let t = 0; t <= POP_MS[kind]; t += 5) {
      const f = popFrame(kind, drift, t);
      // Where its corners are: moved, then scaled and turned about its centre.
      const cx = 100 + (f.xShare + 0.5) * width + f.drift;
      const cy = 250 + (f.yShare + 0.5) * height;
      const turn = (f.rotate * Math.PI) / 180;
      for (const [dx, dy] of [[-1, -1], [1, -1], [1, 1], [-1, 1]] as const) {
        const ox = (dx * width * f.scale) / 2;
        const oy = (dy * height * f.scale) / 2;
        const x = cx + ox * Math.cos(turn) - oy * Math.sin(turn);
        const y = cy + ox * Math.sin(turn) + oy * Math.cos(turn);
        expect(x, `t ${t}`).toBeGreaterThanOrEqual(flight.left);
        expect(x, `t ${t}`).toBeLessThanOrEqual(flight.right);
        expect(y, `t ${t}`).toBeGreaterThanOrEqual(flight.top);
        expect(y, `t ${t}`).toBeLessThanOrEqual(flight.bottom);
      }
    }
  });
});
