// The face on a frame: the yawn that starts a drowsy spell, blinks, eyes and mouth, the ear
// twitch, ear moves and the ears' springs. What the pet does by itself comes at random times;
// each draws from the random source in a fixed order, so a given sequence of draws always
// gives the same pet.
import { uniform } from "./core";
import { earTarget, eyesFor, mouthFor } from "./expressions";
import type { FrameFlags } from "./frameFlags";
import { stepSpring } from "./motion";
import type { EngineState } from "./state";
import { AGES } from "./thresholds";

/** ms */
const YAWN_MS = 1700;
/** A blink lasts BLINK_MS; one in DOUBLE_BLINK_SHARE is followed by a second DOUBLE_BLINK_MS later. */
const BLINK_MS = 120;
const DOUBLE_BLINK_SHARE = 0.2;
const DOUBLE_BLINK_MS = 260;
/** The next blink comes this long after one, plus up to the spread, ms; slower while idle. */
const BLINK_EVERY_MS = 2500;
const BLINK_SPREAD_MS = 3500;
const IDLE_BLINK_EVERY_MS = 4500;
const IDLE_BLINK_SPREAD_MS = 3000;
/** ms */
const TWITCH_MS = 240;
const TWITCH_EVERY_MS = 5000;
const TWITCH_SPREAD_MS = 9000;
/** The next ear move comes this long after one, plus up to the spread, ms... */
const EAR_MOVE_EVERY_MS = 2600;
const EAR_MOVE_SPREAD_MS = 5200;
/** ...or, after about a third of the flicks, a quick second flick this soon. */
const SECOND_FLICK_MS = 420;
const SECOND_FLICK_SHARE = 0.35;

/** Chooses this frame's face into the flags and moves the ears; true while they still move. */
export function stepFace(s: EngineState, f: FrameFlags, random: () => number): boolean {
  const now = f.now;
  // One yawn per drowsy spell, at its start.
  if (f.isSleepy && !s.yawned) {
    s.yawned = true;
    s.yawnUntil = now + YAWN_MS;
  }
  f.isYawning = now < s.yawnUntil;

  // Blinks only while awake: a drowsy or sleeping pet keeps its due blink for when it wakes.
  if (now > s.nextBlinkAt && !f.isSleepy && !f.isAsleep) blink(s, f, random);
  f.isBlinking = now < s.blinkUntil;

  f.eyes = eyesFor(f);
  f.mouth = mouthFor(f);

  if (!f.isAsleep && now > s.nextTwitchAt) twitch(s, now, random);
  f.twitch = now < s.twitchUntil ? 1 : 0;

  if (!f.isAsleep && now > s.nextEarMoveAt) moveEars(s, now, random);

  f.earMoving = now < s.earMoveUntil;
  f.mouseRecent = now - s.lastMouseAt < AGES.mouseEars.ms;
  const leftMoving = stepSpring(s.earL, earTarget(f, s.earMoveL), 0.32, 0.6, 0.02);
  const rightMoving = stepSpring(s.earR, earTarget(f, s.earMoveR), 0.32, 0.6, 0.02);
  return leftMoving || rightMoving;
}

/** A blink now, and when the next comes; one in five is followed by a second one soon after. */
function blink(s: EngineState, f: FrameFlags, random: () => number): void {
  const now = f.now;
  s.blinkUntil = now + BLINK_MS;
  if (f.isIdle) {
    s.nextBlinkAt = now + IDLE_BLINK_EVERY_MS + uniform(random(), 0, IDLE_BLINK_SPREAD_MS);
  } else {
    const r = random();
    s.nextBlinkAt =
      now + (r < DOUBLE_BLINK_SHARE ? DOUBLE_BLINK_MS : BLINK_EVERY_MS + uniform(random(), 0, BLINK_SPREAD_MS));
  }
}

/** A spontaneous ear twitch now, and when the next comes. */
function twitch(s: EngineState, now: number, random: () => number): void {
  s.twitchUntil = now + TWITCH_MS;
  s.nextTwitchAt = now + TWITCH_EVERY_MS + uniform(random(), 0, TWITCH_SPREAD_MS);
}

/** An ear move now (a flick of one ear, both ears up, or a longer listen), and when the next comes. */
function moveEars(s: EngineState, now: number, random: () => number): void {
  const r = random();
  if (r < 0.3) setEarMove(s, 0, 16, now + 180);
  else if (r < 0.55) setEarMove(s, 16, 0, now + 180);
  else if (r < 0.75) setEarMove(s, 13, 13, now + 160);
  else setEarMove(s, 11, 11, now + 1100);
  s.nextEarMoveAt = now + EAR_MOVE_EVERY_MS + uniform(random(), 0, EAR_MOVE_SPREAD_MS);
  if (r < 0.55 && random() < SECOND_FLICK_SHARE) s.nextEarMoveAt = now + SECOND_FLICK_MS;
}

function setEarMove(s: EngineState, l: number, r: number, until: number): void {
  s.earMoveL = l;
  s.earMoveR = r;
  s.earMoveUntil = until;
}
