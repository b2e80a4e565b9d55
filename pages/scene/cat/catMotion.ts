// How the cat moves on screen: its breathing and tail sway (the body, with the head on it,
// swells about the seat of its body and the tail turns about its root on the body's side),
// and how far its drawn points travel when the pose changes.
import type { FigureMotion, PoseReach } from "../figure/figure";
import { breathing, swaying } from "../motion/repeating";
import { CAT_SCALE } from "./catSpace";

/** How long the tail takes to change shape when the cat falls asleep or wakes, ms. */
export const TAIL_MORPH_MS = 1400;

export const CAT_MOTION: FigureMotion = {
  scale: CAT_SCALE,
  motions: [
    // the flanks at x 108..232 and the ear tips about 225 above the seat
    breathing({ x: 62, y: 225 }),
    swaying({
      className: "mb-tail",
      pivot: { x: 228, y: 206 },
      from: 0,
      to: -9,
      rest: 0,
      periodMs: ({ mood }) => (mood === "asleep" ? 7000 : mood === "busy" ? 900 : 3200),
      // the awake tail's curl at (301, 170)
      reach: 82,
    }),
  ],
};

// Measured from the outlines: the ear tips lie 100 units from the neck pivot and 36 from their
// own pivots; the crown sits 225 above the seat; the head moves with the gaze by (3, 1.5) and
// the pupils within it by (7.5, 3); a sleeping face sinks 20 and the head 14 more.
const DEG = Math.PI / 180;
export const CAT_REACH: PoseReach = {
  lookX: 3 + 7.5,
  lookY: 1.5 + 3,
  pupil: 8.5,
  round: 4.1,
  tilt: 100 * DEG,
  bob: 0.03 * 225 + 2.2,
  ear: 0.3 * 36 * DEG,
  earL: 0.6 * 36 * DEG,
  earR: 0.6 * 36 * DEG,
  lean: 27 * DEG * 230 + 12,
  sleep: 20 + 14 + 0.08 * 100,
  hop: 1,
};
