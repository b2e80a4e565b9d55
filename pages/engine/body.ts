// The head and body on a frame: the head's tilt, the lean towards a far reach, the bob (with
// panting's shake), the mouse wheel, sleep and the ears' sway, and the keyboard's shake.
import { shoulders } from "../model/geometry";
import { clamp } from "../model/clamp";
import type { FrameFlags } from "./frameFlags";
import { smoothDamp, stepSpring } from "./motion";
import type { EngineParams, EngineState } from "./state";

/** The head's tilt, degrees: the most a hand tilts it, and a shake's swing as it starts. */
const PET_TILT = 14;
const SHAKE_TILT = 13;
/** A head shake fades out over this long, ms: the whole of the wake-up's shake. */
export const SHAKE_HEAD_MS = 750;
/** Above this excitement the head sways, so the tilt counts as moving. */
const SWAYING = 0.05;
/**
 * How far a paw reaches past its shoulder, scene units, before the body leans, and how much
 * farther for a full lean: the left paw by its position, the right by its target.
 */
const LEFT_LEAN_FROM = 28;
const LEFT_LEAN_SPAN = 72;
const RIGHT_LEAN_FROM = 36;
const RIGHT_LEAN_SPAN = 70;
/** A full reach to the right leans the body the other way by this share of a full lean. */
const RIGHT_LEAN_SHARE = 0.85;
/** Below this the keyboard's shake no longer shows. */
export const SHAKE_SHOWN = 0.02;

/** Steps the head and body; true while any of them still moves or sways. */
export function stepBody(s: EngineState, p: EngineParams, f: FrameFlags): boolean {
  const now = f.now;
  const asleep = f.isAsleep;
  const idle = f.isIdle;
  const shaking = f.isShakingHead;

  // The head's tilt, the first that holds: asleep, shaking, petted (towards the hand), idle,
  // panting, at another habit, happy, yawning; else with the gaze and the excitement.
  const head = p.rig.head;
  let tiltTarget: number;
  if (asleep) tiltTarget = 0;
  else if (shaking) tiltTarget = (Math.sin(now / 38) * SHAKE_TILT * (s.shakeHeadUntil - now)) / SHAKE_HEAD_MS;
  else if (f.isPetted) tiltTarget = clamp(((s.holdX - head.x) / head.r) * PET_TILT, -PET_TILT, PET_TILT);
  else if (idle) tiltTarget = 0;
  else if (f.panting) tiltTarget = 10;
  else if (f.habitActive) tiltTarget = 2;
  else if (f.isHappy) tiltTarget = Math.sin(now / 110) * 7;
  else if (f.isYawning) tiltTarget = -4;
  else tiltTarget = s.look.x * 6 + s.excite * Math.sin(now / 140) * 1.5;
  const tiltMoving = stepSpring(s.tilt, tiltTarget, shaking ? 0.5 : 0.12, shaking ? 0.5 : 0.74, 0.01);
  // A happy, shaking or excited head keeps swaying, whatever the spring says.
  const tiltChanged = tiltMoving || f.isHappy || shaking || s.excite > SWAYING;

  // Reaching far for the mouse or the right end of the keyboard tips the body.
  const leftReach = clamp((shoulders.left.x - s.left.x - LEFT_LEAN_FROM) / LEFT_LEAN_SPAN, 0, 1);
  const rightReach = clamp((s.right.tx - shoulders.right.x - RIGHT_LEAN_FROM) / RIGHT_LEAN_SPAN, 0, 1);
  const leanTarget = asleep ? 0 : leftReach - RIGHT_LEAN_SHARE * rightReach;
  smoothDamp(s.lean.x, s.lean.v, leanTarget, 0.3, f.dt, s.lean);
  const leanMoving = Math.abs(leanTarget - s.lean.x) + Math.abs(s.lean.v) > 0.003;

  // Panting shakes the body.
  if (f.panting) s.bob.v += Math.sin(now / 90) * 0.05;

  // The remaining springs: idle rises slowly, sleep sinks; falling asleep is slow, waking
  // quick; the ears sway with this frame's tilt and bob.
  const bobMoving = stepSpring(s.bob, asleep ? 0.25 : idle ? -0.45 : 0, idle ? 0.04 : 0.33, idle ? 0.85 : 0.7, 0.004);
  const wheelMoving = stepSpring(s.wheel, 0, 0.18, 0.72, 0.01);
  const sleepMoving = stepSpring(s.sleepS, asleep ? 1 : 0, asleep ? 0.03 : 0.2, asleep ? 0.86 : 0.6, 0.003);
  const earMoving = stepSpring(s.ear, s.tilt.x * 0.8 + s.bob.x * 8, 0.09, 0.82, 0.01);

  // The keyboard's shake dies away.
  s.shake *= 0.86;
  const keyboardShaking = s.shake > SHAKE_SHOWN;

  return tiltChanged || leanMoving || bobMoving || wheelMoving || sleepMoving || earMoving || keyboardShaking;
}
