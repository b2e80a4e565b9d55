// The sleep marks: three letters that rise up and to the right from their anchor while they
// grow and fade, a new one every 1.2 s, each on a 3.6 s cycle. Pure: sceneMotion.ts writes
// them on the page's frame clock.

/** One letter's cycle, and the delay from one letter to the next (ms). */
export const ZZZ_CYCLE_MS = 3600;
export const ZZZ_STAGGER_MS = 1200;

/** Rise of a letter over its cycle, units (x right, y down), and its scale at start and end. */
const RISE = { x: 48, y: -74 };
const SCALE_FROM = 0.55;
const SCALE_TO = 1.6;

export interface MarkFrame {
  opacity: number;
  x: number;
  y: number;
  scale: number;
}

/**
 * Letter `index` (0, 1, 2) `elapsedMs` after the marks appeared: invisible before its first
 * cycle, then rising linearly, fully opaque at 12 % of the cycle, 0.85 at 70 %, gone at 100 %.
 */
export function markFrame(index: number, elapsedMs: number, out: MarkFrame = { opacity: 0, x: 0, y: 0, scale: SCALE_FROM }): MarkFrame {
  const local = elapsedMs - index * ZZZ_STAGGER_MS;
  const p = local < 0 ? 0 : (local % ZZZ_CYCLE_MS) / ZZZ_CYCLE_MS;
  out.opacity = local < 0 ? 0 : p < 0.12 ? p / 0.12 : p < 0.7 ? 1 - (0.15 * (p - 0.12)) / 0.58 : (0.85 * (1 - p)) / 0.3;
  out.x = RISE.x * p;
  out.y = RISE.y * p;
  out.scale = SCALE_FROM + (SCALE_TO - SCALE_FROM) * p;
  return out;
}
