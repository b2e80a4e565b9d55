// How the bunny moves on screen: breathing, the cotton tail's sway and the nose's sniff (both
// quicker while it hops or is busy, the sniff stopped asleep), and how far its drawn points
// travel when the pose changes.
import type { FigureMotion, PaceState, PoseReach } from "../figure/figure";
import { breathing, squashing, swaying } from "../motion/repeating";

/** A hopping bunny is as lively as a busy one: its tail and nose keep the busy pace. */
export const bunnyBusy = ({ mood, habit }: Pick<PaceState, "mood" | "habit">): boolean => mood === "busy" || habit === "hop";

/** One sniff cycle, ms, by pace; none asleep. */
export function sniffPeriodMs(pace: PaceState): number | null {
  if (pace.mood === "asleep") return null;
  return bunnyBusy(pace) ? 600 : 2600;
}

export const BUNNY_MOTION: FigureMotion = {
  scale: 1,
  motions: [
    // the flanks at x 112..228 and the upright ear tips 247 above the seat
    breathing({ x: 58, y: 247 }),
    swaying({
      className: "mb-tail",
      pivot: { x: 232, y: 236 },
      from: 0,
      to: -9,
      rest: 0,
      periodMs: (pace) => (pace.mood === "asleep" ? 7000 : bunnyBusy(pace) ? 900 : 3200),
      // the far side of the circle at (240, 241), radius 8
      reach: 18,
    }),
    // Still for the first 60 % of each cycle, then a quick triple twitch.
    squashing({
      className: "mb-nose",
      origin: { x: 170, y: 104 },
      frames: [
        { at: 0, dy: 0, sx: 1, sy: 1 },
        { at: 0.6, dy: 0, sx: 1, sy: 1 },
        { at: 0.68, dy: -0.8, sx: 1.12, sy: 0.9 },
        { at: 0.76, dy: 0.4, sx: 0.94, sy: 1.06 },
        { at: 0.84, dy: -0.6, sx: 1.08, sy: 0.94 },
        { at: 1, dy: 0, sx: 1, sy: 1 },
      ],
      periodMs: sniffPeriodMs,
      // the nose spans x 165..175 and y 99..107.5 about its origin
      reach: { x: 5, y: 5 },
    }),
  ],
};

// Measured from the outlines: the upright ear tips lie 128 units from the neck pivot
// (170, 128) and 59 from their own pivots, a lop ear's lowest point 58 from its pivot; the
// head moves with the gaze by (3, 1.5) and the pupils within it by (2.56, 2); a sleeping head
// sinks 14 and flattens by 8 % of its 125 units above the neck.
const DEG = Math.PI / 180;
export const BUNNY_REACH: PoseReach = {
  lookX: 3 + 0.32 * 8,
  lookY: 1.5 + 0.25 * 8,
  pupil: 0.78 * 8,
  round: 0,
  tilt: 128 * DEG,
  bob: 0.03 * 247 + 2.2 + 5 * 58 * DEG,
  ear: 1.3 * 59 * DEG,
  earL: 59 * DEG,
  earR: 59 * DEG,
  lean: 27 * DEG * 247 + 12,
  sleep: 14 + 0.08 * 125,
  hop: 1,
};
