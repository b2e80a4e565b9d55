import { describe, expect, it } from "vitest";
import {
  armWidth,
  bezierAt,
  bodyTransform,
  headTransform,
  leanFrame,
  leanPoint,
  leanTransform,
  shoulders,
  tailTransform,
  unleanTransform,
} from "./geometry";
import { applyMatrix, chain, IDENTITY, svgMatrix, type Matrix, type Point } from "./matrix";

function expectMatrix(actual: Matrix, expected: readonly number[]): void {
  actual.forEach((v, i) => expect(v, `entry ${i}`).toBeCloseTo(expected[i]!, 9));
}

function expectPoint(actual: Point, x: number, y: number, digits = 9): void {
  expect(actual.x).toBeCloseTo(x, digits);
  expect(actual.y).toBeCloseTo(y, digits);
}

const rad = (deg: number): number => (deg * Math.PI) / 180;

describe("leanFrame", () => {
  it.each([
    [0, { px: 210, py: 252, deg: 0, dx: 0, dy: 0 }],
    [1, { px: 210, py: 252, deg: -27, dx: -10, dy: 6 }],
    [-1, { px: 130, py: 252, deg: 27, dx: 10, dy: 6 }],
    [0.5, { px: 210, py: 252, deg: -13.5, dx: -5, dy: 3 }],
    [-0.25, { px: 130, py: 252, deg: 6.75, dx: 2.5, dy: 1.5 }],
  ])("lean %d", (lean, frame) => {
    const f = leanFrame(lean);
    for (const k of ["px", "py", "deg", "dx", "dy"] as const) expect(f[k]).toBeCloseTo(frame[k], 12);
  });
});

describe("lean transforms", () => {
  it("a lean of 0 is the identity for all three", () => {
    expectMatrix(leanTransform(0), IDENTITY);
    expectMatrix(unleanTransform(0), IDENTITY);
    expectPoint(leanPoint({ x: 33, y: -4 }, 0), 33, -4);
    expect(svgMatrix(leanTransform(0))).toBeUndefined();
  });

  it("a lean of 1 turns 27° counter-clockwise about the right hip, then shifts by (-10, 6)", () => {
    // The pivot itself only shifts.
    expectPoint(leanPoint({ x: 210, y: 252 }, 1), 200, 258);
    // A point 100 above the pivot swings left (counter-clockwise on screen).
    expectPoint(leanPoint({ x: 210, y: 152 }, 1), 210 - 100 * Math.sin(rad(27)) - 10, 252 - 100 * Math.cos(rad(27)) + 6);
  });

  it("a lean of -1 turns 27° clockwise about the left hip, then shifts by (10, 6)", () => {
    expectPoint(leanPoint({ x: 130, y: 252 }, -1), 140, 258);
    expectPoint(leanPoint({ x: 130, y: 152 }, -1), 130 + 100 * Math.sin(rad(27)) + 10, 252 - 100 * Math.cos(rad(27)) + 6);
  });

  it.each([-1, -0.4, 0.3, 1.08])("leanPoint follows the closed formula at lean %d", (lean) => {
    const f = leanFrame(lean);
    const t = rad(f.deg);
    for (const p of [shoulders.left, shoulders.right, { x: 0, y: 0 }, { x: 362, y: 322 }]) {
      const x = f.px + (p.x - f.px) * Math.cos(t) - (p.y - f.py) * Math.sin(t) + f.dx;
      const y = f.py + (p.x - f.px) * Math.sin(t) + (p.y - f.py) * Math.cos(t) + f.dy;
      expectPoint(leanPoint(p, lean), x, y);
    }
  });

  it.each([-1, -0.3, 0, 0.2, 1.08])("unleanTransform exactly undoes leanTransform at lean %d", (lean) => {
    expectMatrix(chain(leanTransform(lean), unleanTransform(lean)), IDENTITY);
    expectMatrix(chain(unleanTransform(lean), leanTransform(lean)), IDENTITY);
  });
});

describe("tail and body transforms", () => {
  it("the tail leans, then lifts by the hop", () => {
    const pose = { hop: 5, lean: 0.6 };
    const p = { x: 228, y: 206 };
    const leaned = leanPoint(p, 0.6);
    expectPoint(applyMatrix(tailTransform(pose), p), leaned.x, leaned.y - 5);
  });

  it("the body squashes about the seat by the bob: wider and lower", () => {
    const m = bodyTransform({ hop: 0, lean: 0, bob: 1 });
    expectMatrix(m, [1.018, 0, 0, 0.97, 170 - 170 * 1.018, 250 - 250 * 0.97]);
    expectPoint(applyMatrix(m, { x: 170, y: 250 }), 170, 250); // the seat stays put
  });

  it("the body applies squash, then lean, then hop", () => {
    const pose = { hop: 3, lean: -0.5, bob: -0.45 };
    const p = { x: 140, y: 120 };
    const squashed = { x: 170 + (p.x - 170) * (1 + 0.018 * -0.45), y: 250 + (p.y - 250) * (1 - 0.03 * -0.45) };
    const leaned = leanPoint(squashed, -0.5);
    expectPoint(applyMatrix(bodyTransform(pose), p), leaned.x, leaned.y - 3);
  });
});

describe("headTransform", () => {
  const pivot = { x: 170, y: 116 };
  const rest = { look: { x: 0, y: 0 }, lean: 0, bob: 0, tilt: 0, sleep: 0 };

  it("a neutral pose leaves the head in place", () => {
    expectMatrix(headTransform(rest, pivot), IDENTITY);
  });

  it("tilt turns the head clockwise about the neck", () => {
    const m = headTransform({ ...rest, tilt: 10 }, pivot);
    expectPoint(applyMatrix(m, pivot), 170, 116);
    expectPoint(applyMatrix(m, { x: 170, y: 16 }), 170 + 100 * Math.sin(rad(10)), 116 - 100 * Math.cos(rad(10)));
  });

  it("full sleep flattens the head about the neck and sinks it 14 units", () => {
    const m = headTransform({ ...rest, sleep: 1 }, pivot);
    expectMatrix(m, [1.02, 0, 0, 0.92, 170 - 170 * 1.02, 116 - 116 * 0.92 + 14]);
  });

  it.each([
    // lean, tilt, look, bob -> angle, dx, dy
    [1, 0, { x: 0, y: 0 }, 0, 27 * 0.45 - 4, -12, 4],
    [-1, 0, { x: 0, y: 0 }, 0, -27 + 9, 12, 4],
    [0.5, 6, { x: 1, y: -1 }, 0.25, 6 + 13.5 * 0.45 - 2, 3 - 6, -1.5 + 0.55 + 2],
    [0, -14, { x: -0.5, y: 0.1 }, -0.45, -14, -1.5, 0.15 - 0.99],
  ])("lean %d, tilt %d: turn and shift", (lean, tilt, look, bob, angle, dx, dy) => {
    const m = headTransform({ look, lean, bob, tilt, sleep: 0 }, pivot);
    // The pivot moves by the shift only; a point above it turns by the angle.
    expectPoint(applyMatrix(m, pivot), 170 + dx, 116 + dy);
    expect((Math.atan2(m[1], m[0]) * 180) / Math.PI).toBeCloseTo(angle, 9);
  });

  it("the head's net turn on screen is tilt − 18.85·lean leaning left, tilt − 9·lean leaning right", () => {
    for (const [lean, perUnit] of [[1, -18.85], [0.4, -18.85], [-1, -9], [-0.6, -9]] as const) {
      const net = chain(headTransform({ ...rest, lean, tilt: 5 }, pivot), bodyTransform({ hop: 0, lean, bob: 0 }));
      expect((Math.atan2(net[1], net[0]) * 180) / Math.PI).toBeCloseTo(5 + perUnit * lean, 9);
    }
  });
});

describe("bezierAt and armWidth", () => {
  const p0 = { x: 0, y: 0 };
  const p1 = { x: 0, y: 10 };
  const p2 = { x: 10, y: 20 };
  const p3 = { x: 20, y: 20 };

  it.each([
    [0, 0, 0, -1, 0], // heading straight down at the start: normal points to -x
    [1, 20, 20, 0, 1], // heading right at the end: normal points down
    [0.5, 6.25, 13.75, -Math.SQRT1_2, Math.SQRT1_2],
  ])("t = %d", (t, x, y, nx, ny) => {
    const s = bezierAt(p0, p1, p2, p3, t);
    expect(s.x).toBeCloseTo(x, 9);
    expect(s.y).toBeCloseTo(y, 9);
    expect(s.nx).toBeCloseTo(nx, 9);
    expect(s.ny).toBeCloseTo(ny, 9);
  });

  it("a degenerate curve has a zero normal instead of NaN", () => {
    const s = bezierAt(p0, p0, p0, p0, 0.3);
    expect([s.x, s.y, s.nx, s.ny].map((v) => Math.abs(v))).toEqual([0, 0, 0, 0]);
  });

  it.each([
    [0, 30],
    [1, 18.5],
    [0.5, 30 - 5.75 + 0.8],
  ])("armWidth(%d) = %d", (t, w) => {
    expect(armWidth(t)).toBeCloseTo(w, 12);
  });
});
