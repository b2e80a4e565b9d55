// The sleep marks: three letters that rise up and to the right from their anchor while they
// grow and fade, a new one every 1.2 s, each on a 3.6 s cycle. Pure: sleepMarksWriter.ts writes
// them on the page's frame clock.
//
// The pet window is exactly the scene, so anything that rises above its top edge is cut off
// while the user can still see it. A letter therefore rises only as far as its fully grown box
// still fits under that edge: the rise is derived from the anchor, the letter size and the
// growth, not chosen beside them.

/** One letter's cycle, and the delay from one letter to the next (ms). */
export const ZZZ_CYCLE_MS = 3600;
export const ZZZ_STAGGER_MS = 1200;

/** Where each letter's bottom-left corner starts: by the sleeping head's right ear tip (units). */
export const ZZZ_ANCHOR = { x: 200, y: 76 } as const;
/** A letter's font size, and so its box height at scale 1 (line height 1), units. */
export const ZZZ_LETTER = 23;

/** A letter's scale at the start and the end of its cycle (about its bottom-left corner). */
const SCALE_FROM = 0.55;
const SCALE_TO = 1.6;
/** Space left between a fully grown letter's top and the window's top edge, units. */
const TOP_ROOM = 2;

/** Rise of a letter over its cycle, units (x right, y down). */
export const ZZZ_RISE = { x: 48, y: -(ZZZ_ANCHOR.y - TOP_ROOM - ZZZ_LETTER * SCALE_TO) } as const;

/** What the letters cover over a whole cycle, units: the box a window holding them keeps. */
export const ZZZ_BOX = {
  left: ZZZ_ANCHOR.x - 2,
  top: TOP_ROOM - 2,
  right: ZZZ_ANCHOR.x + ZZZ_RISE.x + ZZZ_LETTER * SCALE_TO,
  bottom: ZZZ_ANCHOR.y + 4,
} as const;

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
  out.x = ZZZ_RISE.x * p;
  out.y = ZZZ_RISE.y * p;
  out.scale = SCALE_FROM + (SCALE_TO - SCALE_FROM) * p;
  return out;
}
