// The face a frame shows: eyes, mouth and the ears' target, each chosen by a list in which
// the first condition that holds wins. Touches come before moods and moods before the small
// spontaneous moves, so a touch always shows, whatever else is going on.
import type { FrameFlags } from "./frameFlags";
import type { Eyes, Mouth } from "./pose";

export type EyeConditions = Pick<
  FrameFlags,
  "isAnnoyed" | "isBooped" | "isStartled" | "isHappy" | "isAsleep" | "grooming" | "isPetted" | "isSleepy" | "isBlinking"
>;

export function eyesFor(c: EyeConditions): Eyes {
  if (c.isAnnoyed) return "squint";
  if (c.isBooped) return "squeeze";
  if (c.isStartled) return "open";
  if (c.isHappy) return "happy";
  if (c.isAsleep) return "sleep";
  if (c.grooming || c.isPetted) return "content";
  if (c.isSleepy) return "sleepy";
  if (c.isBlinking) return "blink";
  return "open";
}

export type MouthConditions = Pick<
  FrameFlags,
  | "isAnnoyed"
  | "isBooped"
  | "isStartled"
  | "isYawning"
  | "isHappy"
  | "isPetted"
  | "grooming"
  | "oddSlot"
  | "panting"
  | "hopping"
  | "isExcited"
>;

export function mouthFor(c: MouthConditions): Mouth {
  if (c.isAnnoyed || c.isBooped) return "closed";
  if (c.isStartled) return "open";
  if (c.isYawning) return "yawn";
  if (c.isHappy || c.isPetted) return "smile";
  // Grooming licks and closes the mouth in turn; panting licks all along.
  if (c.grooming) return c.oddSlot ? "lick" : "closed";
  if (c.panting) return "lick";
  if (c.hopping) return "smile";
  if (c.isExcited) return "open";
  return "closed";
}

export type EarConditions = Pick<
  FrameFlags,
  "isBooped" | "isAnnoyed" | "isStartled" | "isAsleep" | "isPetted" | "isIdle" | "earMoving" | "mouseRecent"
>;

/**
 * The target of one ear, `moved` being that ear's target in a running ear move: the only
 * rule that sets the two ears apart.
 */
export function earTarget(c: EarConditions, moved: number): number {
  if (c.isBooped) return 20;
  if (c.isAnnoyed) return 15;
  if (c.isStartled) return -6;
  if (c.isAsleep) return 12;
  if (c.isPetted) return 14;
  if (c.isIdle) return 0;
  if (c.earMoving) return moved;
  // The ears prick up at the mouse.
  return c.mouseRecent ? -5 : 0;
}
