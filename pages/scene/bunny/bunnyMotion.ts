// How the bunny moves on screen: breathing, the cotton tail's sway and the nose's sniff (both
// quicker while it hops or is busy, the sniff stopped asleep), and how far its drawn points
// travel when the pose changes.
import type { FigureMotion, PaceState, PoseReach } from "../figure/figure";
import { bobReach, HOP_REACH, leanReach, sleepReach, tiltReach } from "../figure/placementReach";
import { roundEyeReach } from "../figure/RoundEye";
import { breathing, squashing, tailSway } from "../motion/repeating";
import { BUNNY_EYE_R } from "./bunnyShapes";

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
    // the far side of the circle at (240, 241), radius 8; it keeps the busy pace while hopping
    tailSway({ x: 232, y: 236 }, 18, bunnyBusy),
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

// Measured from the outlines: the upright ear tips lie 247 units above the seat, 128 from the
// neck pivot (170, 128) and 59 from their own pivots, a lop ear's lowest point 58 from its
// pivot (and lop ears swing 5 degrees a unit of bob); the head rises 125 units above the neck.
const DEG = Math.PI / 180;
export const BUNNY_REACH: PoseReach = {
  ...roundEyeReach(BUNNY_EYE_R),
  round: 0,
  tilt: tiltReach(128),
  bob: bobReach(247) + 5 * 58 * DEG,
  ear: 1.3 * 59 * DEG,
  earL: 59 * DEG,
  earR: 59 * DEG,
  lean: leanReach(247),
  sleep: sleepReach(125),
  hop: HOP_REACH,
};
