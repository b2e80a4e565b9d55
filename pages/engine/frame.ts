// The per-frame update: a fixed sequence of steps over the state, run once per display frame.
// The order matters (later steps read what earlier ones wrote), the random draws happen in a
// fixed order, and nothing here allocates: the flags are locals and every record is updated
// in place. Per-frame factors assume 60 frames per second; only the left paw's smoothing
// (while it is not typing) and the lean use the frame time.
import { shoulders } from "../model/geometry";
import { mouseAnchor } from "../model/keyboard";
import { clamp } from "../model/clamp";
import { uniform } from "./core";
import { FREE_PAW_GAP, rightClearOf } from "./keyPaws";
import { smoothDamp, stepPawSmooth, stepPawSpring, stepSpring } from "./motion";
import type { Eyes, Mood, Mouth } from "./pose";
import type { EngineParams, EngineState } from "./state";

/** The per-frame factors are tuned for a step every 1/60 s, ms. */
export const STEP_MS = 1000 / 60;

/** The longest step a time-based channel takes, so a stalled page does not make it jump. */
const MAX_DT = 0.05;
const FIRST_DT = 1 / 60;

/**
 * How awake the pet is after `sinceInput` ms without input: awake, then idle (from 10 s, or
 * 28 % of the nap time if longer), then drowsy (from half the nap time), then asleep (beyond
 * it). With a short nap time drowsiness comes before idleness could, so the pet is never idle.
 */
export type Wakefulness = "awake" | "idle" | "sleepy" | "asleep";

export function wakefulness(sinceInput: number, napMs: number): Wakefulness {
  if (sinceInput > napMs) return "asleep";
  if (sinceInput > 0.5 * napMs) return "sleepy";
  if (sinceInput > idleAfterMs(napMs)) return "idle";
  return "awake";
}

/** How long without input before an awake pet turns idle, for a nap time of `napMs`. */
export function idleAfterMs(napMs: number): number {
  return Math.max(10000, 0.28 * napMs);
}

/** Returns true when the scene must be redrawn for this frame. */
export function updateFrame(s: EngineState, p: EngineParams, now: number, random: () => number): boolean {
  // 1. Time.
  const dt = s.lastFrame !== 0 ? clamp((now - s.lastFrame) / 1000, 0, MAX_DT) : FIRST_DT;
  s.lastFrame = now;

  // 2. Holding keeps the pet awake.
  if (s.holding) s.lastInputAt = now;

  // 3. Wakefulness.
  const nap = p.sleepAfterSec * 1000;
  const sinceInput = now - s.lastInputAt;
  const wake = wakefulness(sinceInput, nap);
  const isAsleep = wake === "asleep";
  const isSleepy = wake === "sleepy";
  const isHappy = now < s.happyUntil;
  const isQuiet = now - s.lastKeyAt > 2500 && now - s.lastMouseAt > 2500 && sinceInput > 3000;

  // 4. Habit start.
  if (!isAsleep && !isSleepy && isQuiet && now > s.nextGroomAt && now > s.groomUntil) {
    s.groomUntil = now + (p.habit === "hop" ? 1500 : 2800);
    s.groomStart = now;
    s.nextGroomAt = now + 14000 + uniform(random(), 0, 16000);
  }

  // 5. Idle and stroke; a stroke keeps the pet awake (this frame's flags stand).
  const habitActive = now < s.groomUntil && !isAsleep;
  const isIdle = wake === "idle" && !habitActive && !s.holding;
  const isStroked = now < s.strokeUntil && s.strokeDist > 28;
  if (isStroked) s.lastInputAt = now;

  // 6. Touch responses and the habit being performed.
  const isPetted = s.holding || isStroked;
  const isBooped = now < s.boopUntil;
  const isStartled = now < s.startleUntil;
  const isAnnoyed = now < s.annoyedUntil;
  const isShakingHead = now < s.shakeHeadUntil;
  const oddSlot = Math.floor(now / 240) % 2 === 1;
  const grooming = habitActive && p.habit === "groom";
  const panting = habitActive && p.habit === "pant";
  const hopping = habitActive && p.habit === "hop";

  // 7. Hop: one hop 9 units high, one 6 high, then a rest.
  const hopPhase = (now - s.groomStart) / 650;
  s.hop = hopping && hopPhase < 2 ? Math.sin((hopPhase - Math.floor(hopPhase)) * Math.PI) * (hopPhase < 1 ? 9 : 6) : 0;

  // 8. Right paw home, sliding along with a lean towards the mouse, and kept clear of a left
  // paw that is still on its way back from the keyboard's middle.
  const left = s.left;
  const right = s.right;
  const rest = p.pawRest;
  if (now - s.lastKeyAt > 650) {
    const l = Math.max(0, s.lean.x);
    right.tx = rightClearOf(rest.right.x - 44 * l, left.x, FREE_PAW_GAP);
    right.ty = rest.right.y + 2 * l;
    s.rightLifted = false;
    s.leftTyping = false;
  }

  // 9. The grooming paw rubs the face up and down.
  const head = p.rig.head;
  if (grooming) {
    right.tx = head.x + 5;
    right.ty = head.y + 46 + (oddSlot ? 2 : -1);
    s.rightLifted = false;
  }

  // 10. The left paw, when not typing, works the mouse or rests.
  if (!s.leftTyping) {
    if (now - s.lastMouseAt < 2200 || s.mouseDown.left || s.mouseDown.right) {
      left.tx = mouseAnchor.x + s.mouseOffset.x + 1.5;
      left.ty = mouseAnchor.y + s.mouseOffset.y - 2;
    } else {
      left.tx = rest.left.x;
      left.ty = rest.left.y;
    }
    s.leftLifted = false;
  }

  // 11. Paw motion: typing paws spring, the mousing paw glides.
  const leftMoving = s.leftTyping ? stepPawSpring(left, 0.26, 0.6) : stepPawSmooth(left, 0.42, dt);
  const rightMoving = stepPawSpring(right, 0.34, 0.55);
  const pawsMoving = leftMoving || rightMoving;

  // 12. Typing rate.
  const count = s.keyTimes.prune(now, 1500);
  const isBusy = count >= 8;
  const exciteTarget = clamp((count - 4) / 8, 0, 1);
  s.excite += (exciteTarget - s.excite) * 0.08;
  const exciteMoving = Math.abs(exciteTarget - s.excite) > 0.01;
  const mood: Mood = isAsleep ? "asleep" : isBusy ? "busy" : "calm";

  // 13. One yawn per drowsy spell.
  if (isSleepy && !s.yawned) {
    s.yawned = true;
    s.yawnUntil = now + 1700;
  }
  const isYawning = now < s.yawnUntil;

  // 14. Blinks; one in five is followed by a second one soon after.
  if (now > s.nextBlinkAt && !isSleepy && !isAsleep) {
    s.blinkUntil = now + 120;
    if (isIdle) {
      s.nextBlinkAt = now + 4500 + uniform(random(), 0, 3000);
    } else {
      const r = random();
      s.nextBlinkAt = now + (r < 0.2 ? 260 : 2500 + uniform(random(), 0, 3500));
    }
  }

  // 15. Eyes: the first state that holds wins.
  let eyes: Eyes;
  if (isAnnoyed) eyes = "squint";
  else if (isBooped) eyes = "squeeze";
  else if (isStartled) eyes = "open";
  else if (isHappy) eyes = "happy";
  else if (isAsleep) eyes = "sleep";
  else if (grooming || isPetted) eyes = "content";
  else if (isSleepy) eyes = "sleepy";
  else if (now < s.blinkUntil) eyes = "blink";
  else eyes = "open";

  // 16. Mouth, likewise.
  let mouth: Mouth;
  if (isAnnoyed || isBooped) mouth = "closed";
  else if (isStartled) mouth = "open";
  else if (isYawning) mouth = "yawn";
  else if (isHappy || isPetted) mouth = "smile";
  else if (grooming) mouth = oddSlot ? "lick" : "closed";
  else if (panting) mouth = "lick";
  else if (hopping) mouth = "smile";
  else if (s.excite > 0.55) mouth = "open";
  else mouth = "closed";

  // 17. Spontaneous ear twitch.
  if (!isAsleep && now > s.nextTwitchAt) {
    s.twitchUntil = now + 240;
    s.nextTwitchAt = now + 5000 + uniform(random(), 0, 9000);
  }
  const twitch: 0 | 1 = now < s.twitchUntil ? 1 : 0;

  // 18. Ear moves: a flick of one ear, both ears up, or a longer listen.
  if (!isAsleep && now > s.nextEarMoveAt) {
    const r = random();
    if (r < 0.3) setEarMove(s, 0, 16, now + 180);
    else if (r < 0.55) setEarMove(s, 16, 0, now + 180);
    else if (r < 0.75) setEarMove(s, 13, 13, now + 160);
    else setEarMove(s, 11, 11, now + 1100);
    s.nextEarMoveAt = now + 2600 + uniform(random(), 0, 5200);
    if (r < 0.55 && random() < 0.35) s.nextEarMoveAt = now + 420;
  }

  // 19. Ear springs.
  let earTargetL: number;
  let earTargetR: number;
  if (isBooped) earTargetL = earTargetR = 20;
  else if (isAnnoyed) earTargetL = earTargetR = 15;
  else if (isStartled) earTargetL = earTargetR = -6;
  else if (isAsleep) earTargetL = earTargetR = 12;
  else if (isPetted) earTargetL = earTargetR = 14;
  else if (isIdle) earTargetL = earTargetR = 0;
  else if (now < s.earMoveUntil) {
    earTargetL = s.earMoveL;
    earTargetR = s.earMoveR;
  } else earTargetL = earTargetR = now - s.lastMouseAt < 400 ? -5 : 0;
  const earLMoving = stepSpring(s.earL, earTargetL, 0.32, 0.6, 0.02);
  const earRMoving = stepSpring(s.earR, earTargetR, 0.32, 0.6, 0.02);

  // 20. Gaze.
  const eye0 = p.rig.eyes[0];
  const eyeX = (eye0.x + p.rig.eyes[1].x) / 2;
  const eyeY = eye0.y;
  const cursorLive = s.cursorSeen && now - s.lastMouseAt < 3000;
  const cursorX = (s.cursor.x - s.win.x) / s.win.scale;
  const cursorY = (s.cursor.y - s.win.y) / s.win.scale;
  let pointX = 0;
  let pointY = 0;
  let hasPoint = true;
  if (now - s.lastKeyAt < 600) {
    pointX = s.lastKeyPos.x;
    pointY = s.lastKeyPos.y;
  } else if (!s.leftTyping && s.lean.x > 0.35) {
    pointX = left.x;
    pointY = left.y;
  } else if (cursorLive) {
    pointX = cursorX;
    pointY = cursorY;
  } else hasPoint = false;
  let goalX: number;
  let goalY: number;
  if (hasPoint) {
    const dx = pointX - eyeX;
    const dy = pointY - eyeY;
    const len = Math.sqrt(dx * dx + dy * dy) || 1;
    const k = Math.min(1, len / 110) / len;
    goalX = dx * k;
    goalY = dy * k;
  } else if (isIdle) {
    goalX = 0;
    goalY = -0.15;
  } else if (!isAsleep && !isSleepy && sinceInput > 3500) {
    if (now > s.nextGlanceAt) {
      if (random() < 0.35) {
        s.glance.x = 0;
        s.glance.y = 0.1;
      } else {
        s.glance.x = uniform(random(), -0.85, 0.85);
        s.glance.y = uniform(random(), -0.32, 0.48);
      }
      s.nextGlanceAt = now + 1600 + uniform(random(), 0, 2800);
    }
    goalX = s.glance.x;
    goalY = s.glance.y;
  } else {
    goalX = 0;
    goalY = 0.1;
  }
  s.look.x += (goalX - s.look.x) * 0.16;
  s.look.y += (goalY - s.look.y) * 0.16;
  const lookMoving = Math.abs(goalX - s.look.x) + Math.abs(goalY - s.look.y) > 0.005;

  // 21. Eye roundness and pupil: wide eyes for a cursor near the face.
  let nearness = 0;
  if (cursorLive) {
    const dx = cursorX - eyeX;
    const dy = cursorY - eyeY;
    nearness = clamp((110 - Math.sqrt(dx * dx + dy * dy)) / 70, 0, 1);
  }
  const roundTarget = isAsleep || isAnnoyed ? 0 : isStartled ? 1 : nearness;
  const roundMoving = stepSpring(s.roundS, roundTarget, 0.14, 0.7, 0.003);
  const pupilTarget = (isBusy ? 1.2 : 1) + 0.15 * nearness;
  s.pupil += (pupilTarget - s.pupil) * 0.12;
  const pupilMoving = Math.abs(pupilTarget - s.pupil) > 0.005;

  // 22. Head tilt.
  let tiltTarget: number;
  if (isAsleep) tiltTarget = 0;
  else if (isShakingHead) tiltTarget = (Math.sin(now / 38) * 13 * (s.shakeHeadUntil - now)) / 750;
  else if (isPetted) tiltTarget = clamp(((s.holdX - head.x) / head.r) * 14, -14, 14);
  else if (isIdle) tiltTarget = 0;
  else if (panting) tiltTarget = 10;
  else if (habitActive) tiltTarget = 2;
  else if (isHappy) tiltTarget = Math.sin(now / 110) * 7;
  else if (isYawning) tiltTarget = -4;
  else tiltTarget = s.look.x * 6 + s.excite * Math.sin(now / 140) * 1.5;
  const tiltMoving = stepSpring(
    s.tilt,
    tiltTarget,
    isShakingHead ? 0.5 : 0.12,
    isShakingHead ? 0.5 : 0.74,
    0.01,
  );
  const tiltChanged = tiltMoving || isHappy || isShakingHead || s.excite > 0.05;

  // 23. Lean: reaching far for the mouse or the right end of the keyboard tips the body.
  const leftReach = clamp((shoulders.left.x - left.x - 28) / 72, 0, 1);
  const rightReach = clamp((right.tx - shoulders.right.x - 36) / 70, 0, 1);
  const leanTarget = isAsleep ? 0 : leftReach - 0.85 * rightReach;
  smoothDamp(s.lean.x, s.lean.v, leanTarget, 0.3, dt, s.lean);
  const leanMoving = Math.abs(leanTarget - s.lean.x) + Math.abs(s.lean.v) > 0.003;

  // 24. Panting shakes the body.
  if (panting) s.bob.v += Math.sin(now / 90) * 0.05;

  // 25. The remaining springs: idle rises slowly, sleep sinks; falling asleep is slow, waking quick.
  const bobMoving = stepSpring(
    s.bob,
    isAsleep ? 0.25 : isIdle ? -0.45 : 0,
    isIdle ? 0.04 : 0.33,
    isIdle ? 0.85 : 0.7,
    0.004,
  );
  const wheelMoving = stepSpring(s.wheel, 0, 0.18, 0.72, 0.01);
  const sleepMoving = stepSpring(s.sleepS, isAsleep ? 1 : 0, isAsleep ? 0.03 : 0.2, isAsleep ? 0.86 : 0.6, 0.003);
  const earMoving = stepSpring(s.ear, s.tilt.x * 0.8 + s.bob.x * 8, 0.09, 0.82, 0.01);

  // 26. Keyboard shake.
  s.shake *= 0.86;
  const shaking = s.shake > 0.02;

  // 27. Redraw only when something visible changed.
  if (
    pawsMoving ||
    lookMoving ||
    pupilMoving ||
    tiltChanged ||
    bobMoving ||
    earMoving ||
    earLMoving ||
    earRMoving ||
    sleepMoving ||
    roundMoving ||
    wheelMoving ||
    leanMoving ||
    shaking ||
    exciteMoving ||
    habitActive ||
    eyes !== s.eyes ||
    mood !== s.mood ||
    mouth !== s.mouth ||
    twitch !== s.twitch
  ) {
    s.eyes = eyes;
    s.mood = mood;
    s.mouth = mouth;
    s.twitch = twitch;
    return true;
  }
  return false;
}

function setEarMove(s: EngineState, l: number, r: number, until: number): void {
  s.earMoveL = l;
  s.earMoveR = r;
  s.earMoveUntil = until;
}
