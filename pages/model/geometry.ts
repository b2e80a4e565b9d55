// The fixed scene space every figure is drawn in (362 × 322 units, y down) and the pure
// placements that turn a pose into where body, tail, feet and head go.
import { applyMatrix, chain, rotateAbout, scaleAbout, translate, type Matrix, type Point } from "./matrix";

export const SCENE_WIDTH = 362;
export const SCENE_HEIGHT = 322;

/** The largest scale at which the whole scene fits an area of `width` × `height` pixels. Pure. */
export function fitScale(width: number, height: number): number {
  return Math.min(width / SCENE_WIDTH, height / SCENE_HEIGHT);
}

/** Tops of the forelegs, the same for every animal. */
export const shoulders: { readonly left: Point; readonly right: Point } = {
  left: { x: 151, y: 196 },
  right: { x: 189, y: 196 },
};

/** Origin of the body's bob squash and of breathing; centre of the cat's 0.87 scale. */
export const seat: Point = { x: 170, y: 250 };

/**
 * The paw at the end of every foreleg, in its own units (before the leg's slimming): `width`
 * wide; a press sinks it by `sink` scene units per unit of press and squashes it `widen` wider
 * and `flatten` flatter; its pad, the part that touches a key, lies `padY` below its centre.
 */
export const PAW = { width: 26, sink: 1.2, widen: 0.12, flatten: 0.2, padY: 1.5 } as const;

/** Every figure draws its forelegs, paws included, slimmed by this factor. */
export const LEG_SLIM = 0.86;

/**
 * How far below a paw's point it touches what it presses (the pad's centre), in scene units:
 * the engine aims a paw this far above a key's centre. The paw's slight turn along its leg
 * moves the pad by well under a unit and is left out.
 */
export function pawContactDrop(press: number, slim = LEG_SLIM): number {
  return PAW.sink * press + PAW.padY * slim * (1 - PAW.flatten * press);
}

/** The lean: the body swings about a hip, turns and shifts per unit of lean. */
export const LEAN = {
  pivotL: 210, // right hip, the pivot when leaning left (lean ≥ 0)
  pivotR: 130, // left hip, the pivot when leaning right
  py: 252,
  deg: -27,
  dx: -10,
  dy: 6,
} as const;

export interface LeanFrame {
  px: number;
  py: number;
  deg: number;
  dx: number;
  dy: number;
}

export function leanFrame(lean: number): LeanFrame {
  return {
    px: lean >= 0 ? LEAN.pivotL : LEAN.pivotR,
    py: LEAN.py,
    deg: LEAN.deg * lean,
    dx: LEAN.dx * lean,
    dy: LEAN.dy * Math.abs(lean),
  };
}

export function leanTransform(lean: number): Matrix {
  const f = leanFrame(lean);
  return chain(rotateAbout(f.deg, f.px, f.py), translate(f.dx, f.dy));
}

/** Exact inverse of the lean, for parts that stay planted while the body leans (hind feet). */
export function unleanTransform(lean: number): Matrix {
  const f = leanFrame(lean);
  return chain(translate(-f.dx, -f.dy), rotateAbout(-f.deg, f.px, f.py));
}

export function leanPoint(p: Point, lean: number): Point {
  return applyMatrix(leanTransform(lean), p);
}

// The placements read only a few pose fields; taking just those keeps them usable with any
// pose-like record (the dashboard's resting pose, tests).
export interface TailPlacement {
  hop: number;
  lean: number;
}
export interface BodyPlacement extends TailPlacement {
  bob: number;
}
export interface HeadPlacement {
  look: { x: number; y: number };
  lean: number;
  bob: number;
  tilt: number;
  sleep: number;
}

/** The tail leans and hops with the body but does not squash. */
export function tailTransform(pose: TailPlacement): Matrix {
  return chain(leanTransform(pose.lean), translate(0, -pose.hop));
}

export function bodyTransform(pose: BodyPlacement): Matrix {
  return chain(
    scaleAbout(1 + 0.018 * pose.bob, 1 - 0.03 * pose.bob, seat.x, seat.y),
    leanTransform(pose.lean),
    translate(0, -pose.hop),
  );
}

/**
 * The head's placement inside the body group. It counter-turns part of the body's lean so the
 * head stays nearer upright than the body, and a sleeping head flattens and sinks.
 */
export function headTransform(pose: HeadPlacement, pivot: Point): Matrix {
  const L = pose.lean;
  const S = pose.sleep;
  const k = L > 0 ? 0.45 : 1;
  const c = L > 0 ? 4 : 9;
  const angle = pose.tilt + 27 * L * k - c * L;
  return chain(
    scaleAbout(1 + 0.02 * S, 1 - 0.08 * S, pivot.x, pivot.y),
    rotateAbout(angle, pivot.x, pivot.y),
    translate(3 * pose.look.x - 12 * L, 1.5 * pose.look.y + 2.2 * pose.bob + 4 * Math.abs(L) + 14 * S),
  );
}

export interface CurveSample {
  x: number;
  y: number;
  nx: number;
  ny: number;
}

/** Point and unit normal of a cubic Bézier curve at t. */
export function bezierAt(p0: Point, p1: Point, p2: Point, p3: Point, t: number): CurveSample {
  const u = 1 - t;
  const b0 = u * u * u;
  const b1 = 3 * u * u * t;
  const b2 = 3 * u * t * t;
  const b3 = t * t * t;
  const x = b0 * p0.x + b1 * p1.x + b2 * p2.x + b3 * p3.x;
  const y = b0 * p0.y + b1 * p1.y + b2 * p2.y + b3 * p3.y;
  const d0 = 3 * u * u;
  const d1 = 6 * u * t;
  const d2 = 3 * t * t;
  const dx = d0 * (p1.x - p0.x) + d1 * (p2.x - p1.x) + d2 * (p3.x - p2.x);
  const dy = d0 * (p1.y - p0.y) + d1 * (p2.y - p1.y) + d2 * (p3.y - p2.y);
  const len = Math.hypot(dx, dy) || 1;
  return { x, y, nx: -dy / len, ny: dx / len };
}

/** Full width of a foreleg at t (0 shoulder … 1 paw), before the figure's slimming. */
export function armWidth(t: number): number {
  return 30 - 11.5 * t + 0.8 * Math.sin(Math.PI * t);
}
