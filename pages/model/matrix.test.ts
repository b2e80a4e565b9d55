import { describe, expect, it } from "vitest";
import { applyMatrix, chain, num, rotateAbout, scaleAbout, svgMatrix, translate, type Matrix } from "./matrix";

/** The transform that undoes `m` (not singular), worked out by hand rather than by `chain`. */
function invert(m: Matrix): Matrix {
  const [a, b, c, d, e, f] = m;
  const det = a * d - b * c;
  return [d / det, -b / det, -c / det, a / det, (c * f - d * e) / det, (b * e - a * f) / det];
}

describe("matrix", () => {
  it.each([
    [[translate(5, -2)], { x: 1, y: 1 }, { x: 6, y: -1 }],
    [[rotateAbout(90, 10, 10)], { x: 20, y: 10 }, { x: 10, y: 20 }], // clockwise on a y-down screen
    [[scaleAbout(2, 0.5, 10, 10)], { x: 20, y: 30 }, { x: 30, y: 20 }],
    [[rotateAbout(90, 0, 0), translate(1, 0)], { x: 1, y: 0 }, { x: 1, y: 1 }], // order matters
    [[translate(1, 0), rotateAbout(90, 0, 0)], { x: 1, y: 0 }, { x: 0, y: 2 }],
  ])("chain %# maps points in the order given", (steps, p, q) => {
    const r = applyMatrix(chain(...steps), p);
    expect(r.x).toBeCloseTo(q.x, 12);
    expect(r.y).toBeCloseTo(q.y, 12);
  });

  it("chains a transform with its inverse into one that gives every point back", () => {
    const m = chain(scaleAbout(1.2, 0.9, 3, 4), rotateAbout(33, 100, 50), translate(7, -8));
    const p = applyMatrix(chain(m, invert(m)), { x: 12, y: -5 });
    expect(p.x).toBeCloseTo(12, 12);
    expect(p.y).toBeCloseTo(-5, 12);
  });

  it.each([
    [1.23456, 2, "1.23"],
    [-0.0001, 3, "0"],
    [2, 3, "2"],
    [-3.14159, 3, "-3.142"],
  ])("num(%d, %d) = %s", (v, d, s) => {
    expect(num(v, d)).toBe(s);
  });

  it("writes one short matrix attribute, none for the identity", () => {
    expect(svgMatrix(translate(0, 0))).toBeUndefined();
    expect(svgMatrix(translate(1.23456, -2))).toBe("matrix(1 0 0 1 1.235 -2)");
  });
});
