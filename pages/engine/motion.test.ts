import { describe, expect, it } from "vitest";
import { makePaw, makeSpring, smoothDamp, stepPawSmooth, stepPawSpring, stepSpring } from "./motion";

describe("smoothDamp", () => {
  it.each([
    // x, v, target, smoothTime, dt, expected x, expected v (per 1/60 s)
    [0, 0, 10, 0.3, 1 / 60, 0.05592, 0.11049],
    [0, 0, 10, 0.42, 0.05, 0.23952, 0.14897],
  ])("(%d, %d) -> %d over %d s, dt %d", (x, v, target, st, dt, ex, ev) => {
    const r = smoothDamp(x, v, target, st, dt);
    expect(r.x).toBeCloseTo(ex, 5);
    expect(r.v).toBeCloseTo(ev, 5);
  });

  it.each([
    [0.1, 0.3, 10],
    [-3.7, -0.02, 1e6],
  ])("dt = 0 leaves x %d and v %d exactly as they were", (x, v, target) => {
    const r = smoothDamp(x, v, target, 0.3, 0);
    expect(r.x).toBe(x);
    expect(r.v).toBe(v);
  });

  it("writes into the record it is given", () => {
    const out = { x: 0, v: 0 };
    expect(smoothDamp(0, 0, 10, 0.3, 1 / 60, out)).toBe(out);
    expect(out.x).toBeCloseTo(0.05592, 5);
  });

  it("converges on the target without a speed limit", () => {
    let x = 0;
    let v = 0;
    for (let i = 0; i < 240; i++) ({ x, v } = smoothDamp(x, v, 50, 0.3, 1 / 60));
    expect(x).toBeCloseTo(50, 3);
    expect(Math.abs(v)).toBeLessThan(1e-3);
  });
});

describe("stepPawSpring", () => {
  it("one step from rest at (0,0) towards (10,0), stiffness 0.34, damping 0.55", () => {
    const paw = makePaw(0, 0);
    paw.tx = 10;
    expect(stepPawSpring(paw, 0.34, 0.55)).toBe(true);
    expect(paw.vx).toBeCloseTo(1.87, 10);
    expect(paw.x).toBeCloseTo(1.87, 10);
    expect(paw.y).toBe(0);
    expect(paw.vy).toBe(0);
  });
});

describe("paw press decay", () => {
  // frames after a press of 1 -> expected press
  const table: [number, (p: number) => boolean][] = [
    [15, (p) => p >= 0.05],
    [16, (p) => p < 0.05 && p > 0],
    [23, (p) => p > 0],
    [24, (p) => p === 0],
    [40, (p) => p === 0],
  ];
  it.each(table)("after %d frames", (frames, ok) => {
    for (const step of [
      (paw: ReturnType<typeof makePaw>) => stepPawSpring(paw, 0.34, 0.55),
      (paw: ReturnType<typeof makePaw>) => stepPawSmooth(paw, 0.42, 1 / 60),
    ]) {
      const paw = makePaw(5, 5);
      paw.press = 1;
      for (let i = 0; i < frames; i++) step(paw);
      expect(ok(paw.press)).toBe(true);
    }
  });

  it.each([
    // press before the step -> still moving?  (0.82 x press > 0.05)
    [1, true],
    [0.07, true],
    [0.06, false],
    [0, false],
  ])("a paw on its target with press %d: moving %s", (press, moving) => {
    const a = makePaw(3, 4);
    a.press = press;
    expect(stepPawSpring(a, 0.34, 0.55)).toBe(moving);
    const b = makePaw(3, 4);
    b.press = press;
    expect(stepPawSmooth(b, 0.42, 1 / 60)).toBe(moving);
  });
});

describe("stepSpring", () => {
  it("one step from {0,0} towards 1 with 0.32, 0.6", () => {
    const s = makeSpring();
    expect(stepSpring(s, 1, 0.32, 0.6)).toBe(true);
    expect(s.v).toBeCloseTo(0.192, 12);
    expect(s.x).toBeCloseTo(0.192, 12);
  });

  it.each([
    [undefined, false],
    [0.01, false],
    [0.003, true],
  ])("{1, 0.008} towards 1, threshold %s: moving %s", (threshold, moving) => {
    const s = { x: 1, v: 0.008 };
    expect(stepSpring(s, 1, 0.32, 0.6, threshold)).toBe(moving);
    expect(s.v).toBeCloseTo(0.0048, 12);
    expect(s.x).toBeCloseTo(1.0048, 12);
  });
});

describe("switching integrators", () => {
  it("a paw keeps its speed when it moves from the spring to the smoother", () => {
    const paw = makePaw(0, 0);
    paw.tx = 100;
    for (let i = 0; i < 3; i++) stepPawSpring(paw, 0.26, 0.6);
    const before = paw.vx;
    const x0 = paw.x;
    stepPawSmooth(paw, 0.42, 1 / 60);
    // one smooth step keeps moving the same way at a comparable speed (no stop, no jump)
    expect(paw.x - x0).toBeGreaterThan(0);
    expect(paw.x - x0).toBeLessThan(before * 2);
  });
});
