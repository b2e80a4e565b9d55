// Path data as numbers. Outlines are kept as command lists so a figure can mirror one side onto
// the other and morph one shape into another, then written once as attribute text.
import { num } from "./matrix";

export type PathCmd =
  | readonly ["M" | "L", number, number]
  | readonly ["Q", number, number, number, number]
  | readonly ["C", number, number, number, number, number, number]
  | readonly ["Z"];

export type PathData = readonly PathCmd[];

/** Attribute text for a path, numbers with at most `digits` decimals. */
export function pathD(cmds: PathData, digits = 2): string {
  let out = "";
  for (const c of cmds) {
    out += out ? " " + c[0] : c[0];
    for (let i = 1; i < c.length; i++) out += (i === 1 ? "" : " ") + num(c[i] as number, digits);
  }
  return out;
}

/** The mirror image about the vertical line x = axis. */
export function mirrorX(cmds: PathData, axis: number): PathData {
  return cmds.map((c) => c.map((v, i) => (i % 2 === 1 ? 2 * axis - (v as number) : v)) as unknown as PathCmd);
}

/**
 * The shape a fraction t of the way from `a` to `b`: every coordinate moves linearly. Both must
 * have the same commands in the same order.
 */
export function lerpPath(a: PathData, b: PathData, t: number): PathData {
  if (a.length !== b.length) throw new Error("lerpPath: shapes differ in length");
  return a.map((c, k) => {
    const d = b[k]!;
    if (c[0] !== d[0]) throw new Error(`lerpPath: command ${k} differs (${c[0]} vs ${d[0]})`);
    return c.map((v, i) => (i === 0 ? v : (v as number) + ((d[i] as number) - (v as number)) * t)) as unknown as PathCmd;
  });
}

/** The cubic Bézier timing curve (x1, y1, x2, y2) evaluated at time fraction x (CSS easing). */
export function cubicBezierEase(x1: number, y1: number, x2: number, y2: number, x: number): number {
  if (x <= 0) return 0;
  if (x >= 1) return 1;
  const bez = (p1: number, p2: number, s: number): number => 3 * (1 - s) * (1 - s) * s * p1 + 3 * (1 - s) * s * s * p2 + s * s * s;
  // Bisection on the monotonic x(s): exact enough for drawing and free of Newton's edge cases.
  let lo = 0;
  let hi = 1;
  for (let i = 0; i < 40; i++) {
    const mid = (lo + hi) / 2;
    if (bez(x1, x2, mid) < x) lo = mid;
    else hi = mid;
  }
  return bez(y1, y2, (lo + hi) / 2);
}

export const easeInOut = (x: number): number => cubicBezierEase(0.42, 0, 0.58, 1, x);

/**
 * A closed polygon with every corner cut at distance `cut` and rounded by a quadratic curve
 * whose control point is the corner itself.
 */
export function roundedPolygon(corners: readonly { x: number; y: number }[], cut: number): string {
  const n = corners.length;
  const toward = (from: { x: number; y: number }, to: { x: number; y: number }) => {
    const len = Math.hypot(to.x - from.x, to.y - from.y) || 1;
    return { x: from.x + ((to.x - from.x) / len) * cut, y: from.y + ((to.y - from.y) / len) * cut };
  };
  let d = "";
  corners.forEach((v, i) => {
    const a = toward(v, corners[(i + n - 1) % n]!);
    const b = toward(v, corners[(i + 1) % n]!);
    d += `${i === 0 ? "M" : "L"}${num(a.x, 2)} ${num(a.y, 2)}Q${num(v.x, 2)} ${num(v.y, 2)} ${num(b.x, 2)} ${num(b.y, 2)}`;
  });
  return d + "Z";
}
