// The kinds of repeating motion the figures are made of, each a pure function of its phase:
// breathing (a swell about the seat), a sway (a turn about a pivot, out and back) and a
// key-framed shift and squash (a sniff). A figure's motion table builds its motions from these.
import type { PaceState, RepeatingMotion } from "../figure/figure";
import { seat } from "../../model/geometry";
import { num, type Point } from "../../model/matrix";
import { easeInOut } from "../../model/path";
import { swing } from "./sway";

const DEG = Math.PI / 180;

function scaleAboutMatrix(origin: Point, sx: number, sy: number, dy = 0): string {
  return `matrix(${num(sx, 5)} 0 0 ${num(sy, 5)} ${num(origin.x * (1 - sx))} ${num(origin.y * (1 - sy) + dy)})`;
}

/** Growth at the top of a breath: scale (1 + x, 1 + y) about the seat. */
const BREATH = { x: 0.012, y: 0.022 } as const;
/** One breath, ms; a busy pet breathes at the calm pace. */
const BREATH_MS = { calm: 3400, asleep: 5500 } as const;

/**
 * Every animal breathes alike: its body, with the head on it, swells about the seat and back
 * once per breath. `reach` is how far the farthest drawn point of the breathing group lies from
 * the seat, across and up.
 */
export function breathing(reach: Point): RepeatingMotion {
  const units = Math.max(BREATH.x * reach.x, BREATH.y * reach.y);
  return {
    className: "mb-breathe",
    attribute: "transform",
    periodMs: (pace) => (pace.mood === "asleep" ? BREATH_MS.asleep : BREATH_MS.calm),
    value: (phase) => {
      const s = swing(phase);
      return scaleAboutMatrix(seat, 1 + BREATH.x * s, 1 + BREATH.y * s);
    },
    rest: scaleAboutMatrix(seat, 1, 1),
    distance: (a, c) => Math.abs(swing(a) - swing(c)) * units,
  };
}

/** One sway of a tail, ms, by pace. */
const TAIL_SWAY_MS = { asleep: 7000, busy: 900, calm: 3200 } as const;
/** How far a tail sways up from where it hangs, degrees (counter-clockwise). */
const TAIL_SWAY_DEG = -9;

/**
 * A tail that sways up and back about its root, `pivot`: slowly asleep, quickly while the pet
 * is `busy` (by default, while its mood is). `reach` is how far its farthest drawn point lies
 * from the root.
 */
export function tailSway(pivot: Point, reach: number, busy = (pace: PaceState) => pace.mood === "busy"): RepeatingMotion {
  return swaying({
    className: "mb-tail",
    pivot,
    from: 0,
    to: TAIL_SWAY_DEG,
    rest: 0,
    periodMs: (pace) => (pace.mood === "asleep" ? TAIL_SWAY_MS.asleep : busy(pace) ? TAIL_SWAY_MS.busy : TAIL_SWAY_MS.calm),
    reach,
  });
}

export interface Swaying {
  className: string;
  pivot: Point;
  /** The turn at the start and end of a cycle and at its middle, degrees (negative is counter-clockwise). */
  from: number;
  to: number;
  /** The turn while the motion rests, degrees. */
  rest: number;
  periodMs: (pace: PaceState) => number | null;
  /** How far the farthest drawn point of the group lies from the pivot. */
  reach: number;
  stepsPerCycle?: number;
}

/** A turn about a pivot from `from` to `to` and back once per cycle, easing in and out. */
export function swaying(s: Swaying): RepeatingMotion {
  const angle = (phase: number) => s.from + (s.to - s.from) * swing(phase);
  const rotate = (deg: number) => `rotate(${num(deg)} ${s.pivot.x} ${s.pivot.y})`;
  return {
    className: s.className,
    attribute: "transform",
    periodMs: s.periodMs,
    value: (phase) => rotate(angle(phase)),
    rest: rotate(s.rest),
    distance: (a, b) => Math.abs(angle(a) - angle(b)) * DEG * s.reach,
    stepsPerCycle: s.stepsPerCycle,
  };
}

/** One key frame of a shift and squash: at `at` of the cycle, moved down `dy` and scaled (sx, sy). */
export interface SquashFrame {
  at: number;
  dy: number;
  sx: number;
  sy: number;
}

export interface Squashing {
  className: string;
  origin: Point;
  /** From 0 to 1 in order; each step between two eases in and out. */
  frames: readonly SquashFrame[];
  periodMs: (pace: PaceState) => number | null;
  /** How far the group's farthest drawn point lies from the origin, across and up or down. */
  reach: Point;
}

/** Moves and squashes a group about an origin through key frames, once per cycle. */
export function squashing(s: Squashing): RepeatingMotion {
  const scratch: SquashFrame = { at: 0, dy: 0, sx: 1, sy: 1 };
  const at = (phase: number, out: SquashFrame): SquashFrame => {
    const f = phase - Math.floor(phase);
    let i = 1;
    while (i < s.frames.length - 1 && s.frames[i]!.at <= f) i++;
    const a = s.frames[i - 1]!;
    const b = s.frames[i]!;
    const k = easeInOut(b.at > a.at ? Math.min(1, Math.max(0, (f - a.at) / (b.at - a.at))) : 1);
    out.at = f;
    out.dy = a.dy + (b.dy - a.dy) * k;
    out.sx = a.sx + (b.sx - a.sx) * k;
    out.sy = a.sy + (b.sy - a.sy) * k;
    return out;
  };
  const first = s.frames[0]!;
  return {
    className: s.className,
    attribute: "transform",
    periodMs: s.periodMs,
    value: (phase) => {
      const f = at(phase, scratch);
      return scaleAboutMatrix(s.origin, f.sx, f.sy, f.dy);
    },
    rest: scaleAboutMatrix(s.origin, first.sx, first.sy, first.dy),
    distance: (pa, pb) => {
      const a = at(pa, scratch);
      const ax = a.sx;
      const ay = a.sy;
      const ady = a.dy;
      const b = at(pb, scratch);
      return Math.max(Math.abs(ax - b.sx) * s.reach.x, Math.abs(ay - b.sy) * s.reach.y + Math.abs(ady - b.dy));
    },
  };
}
