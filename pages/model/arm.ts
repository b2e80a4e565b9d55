// Geometry of one foreleg: a tapered tube along a cubic curve from the shoulder to the paw,
// rebuilt every frame from the paw's position. Pure, so the drawing (scene/figure/Arm.tsx) only
// writes it out.
import { armWidth, bezierAt, leanPoint, PAW, shoulders, type CurveSample } from "./geometry";
import { num, type Point } from "./matrix";

export interface PawPoint {
  x: number;
  y: number;
  press: number;
}

export const ARM_SAMPLES = 23;
const LAST = ARM_SAMPLES - 1;

export interface ArmCurve {
  p0: Point;
  p1: Point;
  p2: Point;
  p3: Point;
  raised: boolean;
}

/** The leg's centre line. A paw above the shoulder (grooming) bends the leg up toward the face. */
export function armCurve(from: Point, paw: Point, side: -1 | 1): ArmCurve {
  const h = { x: paw.x, y: paw.y - 3 };
  const g = Math.hypot(h.x - from.x, h.y - from.y);
  const raised = h.y < from.y - 10;
  const p0 = { x: from.x, y: from.y - 16 };
  if (raised) {
    return { p0, p1: { x: from.x - 2 * side, y: from.y - 12 }, p2: { x: h.x + 9 * side, y: h.y + 26 }, p3: h, raised };
  }
  return {
    p0,
    p1: { x: from.x, y: from.y + Math.min(26, 0.3 * g) },
    p2: {
      x: from.x + 0.55 * (h.x - from.x) + side * Math.min(7, 0.04 * g),
      y: h.y - Math.min(18, 0.25 * Math.abs(h.y - from.y)),
    },
    p3: h,
    raised,
  };
}

/** How far the left leg stretches toward the mouse: 0 at a lean of 0.1 or less, 1 from 0.5. */
export function reachOutFor(lean: number): number {
  const p = Math.max(0, lean);
  return Math.min(1, Math.max(0, (p - 0.1) / 0.4));
}

/** Where each leg starts under a lean: leaning left lifts the left shoulder and moves it out. */
export function armFrom(side: -1 | 1, lean: number): Point {
  if (side < 0) {
    const p = Math.max(0, lean);
    return leanPoint({ x: shoulders.left.x - 22 * p, y: shoulders.left.y - 36 * p }, lean);
  }
  const q = Math.max(0, -lean);
  return leanPoint({ x: shoulders.right.x + 34 * q, y: shoulders.right.y - 8 * q }, lean);
}

export interface ArmShape {
  raised: boolean;
  /** Closed tube: left edge, rounded paw end, right edge, rounded shoulder end. */
  outline: string;
  /** The same without the shoulder cap: the edge stroke that fades in from the shoulder. */
  edge: string;
  /** The inner edge from 40 % of the way down, drawn while the leg reaches out. */
  reach: string;
  /** Edge gradient runs between these centre-line points. */
  gradFrom: Point;
  gradTo: Point;
  /** Spot centres and their sample widths, for spotted coats. */
  spots: readonly { x: number; y: number; rx: number }[];
  /** Paw turn in degrees. */
  pawAngle: number;
}

const SPOT_T = [0.42, 0.68, 0.84] as const;
const SPOT_SHIFT = [0.3, -0.35, 0.2] as const;
const SPOT_RX = [4.2, 3.3, 2.4] as const;

export function armShape(from: Point, paw: PawPoint, side: -1 | 1, slim: number): ArmShape {
  const curve = armCurve(from, paw, side);
  const samples: CurveSample[] = [];
  const half: number[] = [];
  for (let i = 0; i <= LAST; i++) {
    const t = i / LAST;
    samples.push(bezierAt(curve.p0, curve.p1, curve.p2, curve.p3, t));
    half.push((armWidth(t) * slim) / 2);
  }
  const L = samples.map((s, i) => `${num(s.x + s.nx * half[i]!, 2)} ${num(s.y + s.ny * half[i]!, 2)}`);
  const R = samples.map((s, i) => `${num(s.x - s.nx * half[i]!, 2)} ${num(s.y - s.ny * half[i]!, 2)}`);
  const wEnd = num(half[LAST]!, 2);
  const w0 = num(half[0]!, 2);
  const rightBack = R.slice(0, LAST).reverse();
  const edge = `M${L.join(" L")} A${wEnd} ${wEnd} 0 0 0 ${R[LAST]} L${rightBack.join(" L")}`;
  const outline = `${edge} A${w0} ${w0} 0 0 0 ${L[0]} Z`;
  const reach = `M${R.slice(7).join(" L")}`;

  const spots = SPOT_T.map((t, k) => {
    const i = Math.round(LAST * t);
    const s = samples[i]!;
    const shift = half[i]! * SPOT_SHIFT[k]! * side;
    return { x: s.x + s.nx * shift, y: s.y + s.ny * shift, rx: SPOT_RX[k]! };
  });

  // The tangent at the paw is (ny, -nx) of the last sample's unit normal; 90° is straight down.
  const end = samples[LAST]!;
  const phi = (Math.atan2(-end.nx, end.ny) * 180) / Math.PI;
  const pawAngle = curve.raised ? -12 * side : 0.55 * (phi - 90);

  return {
    raised: curve.raised,
    outline,
    edge,
    reach,
    gradFrom: { x: samples[0]!.x, y: samples[0]!.y },
    gradTo: { x: samples[9]!.x, y: samples[9]!.y },
    spots,
    pawAngle,
  };
}

/** Where the paw is drawn: a pressing paw sinks and squashes; it turns part way along its leg. */
export interface PawPlacement {
  x: number;
  y: number;
  /** Degrees. */
  angle: number;
  sx: number;
  sy: number;
}

export function pawPlacement(paw: PawPoint, angle: number, slim: number): PawPlacement {
  const press = paw.press;
  return {
    x: paw.x,
    y: paw.y + PAW.sink * press,
    angle,
    sx: (1 + PAW.widen * press) * slim,
    sy: (1 - PAW.flatten * press) * slim,
  };
}
