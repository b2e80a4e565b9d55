// How the cat moves on screen: its breathing and tail sway (the body, with the head on it,
// swells about the seat of its body and the tail turns about its root on the body's side),
// and how far its drawn points travel when the pose changes.
import type { FigureMotion, PoseReach } from "../figure/figure";
import { bobReach, GAZE_SHIFT, HOP_REACH, leanReach, sleepReach, tiltReach } from "../figure/placementReach";
import { breathing, tailSway } from "../motion/repeating";
import { CAT_SCALE } from "./catSpace";

/** How long the tail takes to change shape when the cat falls asleep or wakes, ms. */
export const TAIL_MORPH_MS = 1400;

export const CAT_MOTION: FigureMotion = {
  scale: CAT_SCALE,
  motions: [
    // the flanks at x 108..232 and the ear tips about 225 above the seat
    breathing({ x: 62, y: 225 }),
    // the awake tail's curl at (301, 170)
    tailSway({ x: 228, y: 206 }, 82),
  ],
};

// Measured from the outlines: the ear tips lie 100 units from the neck pivot and 36 from their
// own pivots; the crown sits 225 above the seat (230 for the lean); the pupils move within the
// eyes by (7.5, 3) with the gaze; a sleeping face sinks 20 on the head, which rises 100 units
// above the neck.
const DEG = Math.PI / 180;
export const CAT_REACH: PoseReach = {
  lookX: GAZE_SHIFT.x + 7.5,
  lookY: GAZE_SHIFT.y + 3,
  pupil: 8.5,
  round: 4.1,
  tilt: tiltReach(100),
  bob: bobReach(225),
  ear: 0.3 * 36 * DEG,
  earL: 0.6 * 36 * DEG,
  earR: 0.6 * 36 * DEG,
  lean: leanReach(230),
  sleep: 20 + sleepReach(100),
  hop: HOP_REACH,
};
