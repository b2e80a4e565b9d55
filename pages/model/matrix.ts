// 2-D affine transforms as SVG matrices: x' = a·x + c·y + e, y' = b·x + d·y + f.
// The figures compose their placements from a few steps; keeping them as numbers (rather than
// chains of SVG transform strings) lets tests check them exactly and lets a whole placement go
// into one short `matrix(...)` attribute that only changes when the pose does.

export interface Point {
  x: number;
  y: number;
}

export type Matrix = readonly [a: number, b: number, c: number, d: number, e: number, f: number];

export const IDENTITY: Matrix = [1, 0, 0, 1, 0, 0];

export function translate(dx: number, dy: number): Matrix {
  return [1, 0, 0, 1, dx, dy];
}

/** Rotation by `deg` degrees (positive clockwise on the y-down screen) about (cx, cy). */
export function rotateAbout(deg: number, cx: number, cy: number): Matrix {
  const t = (deg * Math.PI) / 180;
  const cos = Math.cos(t);
  const sin = Math.sin(t);
  return [cos, sin, -sin, cos, cx - cx * cos + cy * sin, cy - cx * sin - cy * cos];
}

export function scaleAbout(sx: number, sy: number, cx: number, cy: number): Matrix {
  return [sx, 0, 0, sy, cx - cx * sx, cy - cy * sy];
}

/** The transform that applies `first` and then `second`. (Not named `then`: a module exporting
 * `then` is a thenable, and awaiting its namespace would call it.) */
export function compose(first: Matrix, second: Matrix): Matrix {
  const [a1, b1, c1, d1, e1, f1] = first;
  const [a2, b2, c2, d2, e2, f2] = second;
  return [
    a2 * a1 + c2 * b1,
    b2 * a1 + d2 * b1,
    a2 * c1 + c2 * d1,
    b2 * c1 + d2 * d1,
    a2 * e1 + c2 * f1 + e2,
    b2 * e1 + d2 * f1 + f2,
  ];
}

/** Applies the steps in the order given. */
export function chain(...steps: Matrix[]): Matrix {
  let m = IDENTITY;
  for (const s of steps) m = compose(m, s);
  return m;
}

export function applyMatrix(m: Matrix, p: Point): Point {
  return { x: m[0] * p.x + m[2] * p.y + m[4], y: m[1] * p.x + m[3] * p.y + m[5] };
}

/** A number as short, stable attribute text: at most `digits` decimals, never "-0". */
export function num(v: number, digits = 3): string {
  const p = 10 ** digits;
  const r = Math.round(v * p) / p;
  return r === 0 ? "0" : String(r);
}

/** SVG attribute text for a transform; the identity gives no transform at all. */
export function svgMatrix(m: Matrix): string | undefined {
  const [a, b, c, d, e, f] = m;
  if (a === 1 && b === 0 && c === 0 && d === 1 && e === 0 && f === 0) return undefined;
  return `matrix(${num(a, 5)} ${num(b, 5)} ${num(c, 5)} ${num(d, 5)} ${num(e)} ${num(f)})`;
}
