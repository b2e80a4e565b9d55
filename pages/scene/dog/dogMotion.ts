// How the dog moves on screen: breathing, the wag (its pace follows the dog's mood), the
// panting tongue's bob, and how far its drawn points travel when the pose changes.
import type { FigureMotion, PaceState, PoseReach } from "../figure/figure";
import { bobReach, HOP_REACH, leanReach, sleepReach, tiltReach } from "../figure/placementReach";
import { roundEyeReach } from "../figure/RoundEye";
import { breathing, swaying } from "../motion/repeating";
import { DOG_EYE_R } from "./dogShapes";
import { pantingTongueD, TONGUE_BOB, TONGUE_PERIOD_MS } from "./dogTongue";

/** One wag, ms: an easy wag, and the fast one of a happy, busy or panting dog. */
export const WAG_MS = { calm: 900, fast: 280 } as const;

/** The most writes per wag: 20 a second at the calm pace (the fast wag meets the clock's 30 first). */
const WAG_STEPS = 18;

/** The wag's pace: fast when happy, busy or panting, none asleep (the tail rests unturned). */
export function wagPeriodMs({ mood, eyes, habit }: PaceState): number | null {
  if (eyes === "happy" || mood === "busy" || habit === "pant") return WAG_MS.fast;
  return mood === "asleep" ? null : WAG_MS.calm;
}

const TAU = 2 * Math.PI;
const bob = (phase: number) => TONGUE_BOB * Math.sin(TAU * phase);

export const DOG_MOTION: FigureMotion = {
  scale: 1,
  motions: [
    // the flanks at x 110..230 and the perky ear tips 245 above the seat
    breathing({ x: 60, y: 245 }),
    swaying({
      className: "mb-wag",
      pivot: { x: 222, y: 230 },
      from: -14,
      to: 16,
      rest: 0,
      periodMs: wagPeriodMs,
      // the tip at (265, 189) and the feather's end at (268, 194)
      reach: 60,
      // The calm wag would move its tip by half a pixel on every frame the clock gives: 20
      // steps a second draw it smoothly enough and leave a third of those frames undrawn.
      stepsPerCycle: WAG_STEPS,
    }),
    {
      // Present only while the dog pants, so it costs nothing otherwise.
      className: "mb-tongue",
      attribute: "d",
      periodMs: () => TONGUE_PERIOD_MS,
      value: (phase) => pantingTongueD(bob(phase)),
      rest: pantingTongueD(0),
      distance: (a, b) => Math.abs(bob(a) - bob(b)),
    },
  ],
};

// Measured from the outlines: the perky ear tips lie 245 units above the seat, 122 from the
// neck pivot (170, 122) and 45 from their own pivots, a floppy ear's lowest point 82 from its
// pivot (and floppy ears swing 7 degrees a unit of bob); the head rises 117 units above the neck.
const DEG = Math.PI / 180;
export const DOG_REACH: PoseReach = {
  ...roundEyeReach(DOG_EYE_R),
  round: 0,
  tilt: tiltReach(122),
  bob: bobReach(245) + 7 * 82 * DEG,
  ear: 1.5 * 82 * DEG,
  earL: 0.8 * 82 * DEG,
  earR: 0.8 * 82 * DEG,
  lean: leanReach(245),
  sleep: sleepReach(117),
  hop: HOP_REACH,
};
