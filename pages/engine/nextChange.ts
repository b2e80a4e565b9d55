// When a settled pet next changes by itself. Once a frame has moved nothing, every later frame
// is the same until one of the engine's clocks runs out: a blink or a glance falls due, a
// spell (happy, boop, stroke, yawn...) ends, the pet turns idle, drowsy or asleep, a key or
// mouse press grows old enough to stop counting. Until the earliest of those the frame loop
// can sleep; input, touches and new parameters wake it sooner.
import { idleAfterMs } from "./frame";
import { STROKE_DIST } from "./head";
import { napMs, type EngineParams, type EngineState } from "./state";

/** Ages of the last key, mouse event and input at which a frame reads them differently (ms). */
const KEY_AGES = [600, 650, 2500] as const;
const MOUSE_AGES = [400, 2200, 2500, 3000] as const;
const INPUT_AGES = [3000, 3500] as const;
/** Key presses count towards the typing rate for this long (ms). */
const KEY_RATE_SPAN = 1500;

/**
 * The earliest page time at or after `now` at which a frame of a settled engine could differ
 * from the one just run; Infinity when nothing is due until some input arrives.
 */
export function nextChangeAt(s: EngineState, p: EngineParams, now: number): number {
  let next = Infinity;
  const at = (t: number): void => {
    if (t >= now && t < next) next = t;
  };

  const nap = napMs(p);
  at(s.lastInputAt + nap);
  at(s.lastInputAt + 0.5 * nap);
  at(s.lastInputAt + idleAfterMs(nap));
  for (const age of INPUT_AGES) at(s.lastInputAt + age);
  for (const age of KEY_AGES) at(s.lastKeyAt + age);
  for (const age of MOUSE_AGES) at(s.lastMouseAt + age);
  const oldestKey = s.keyTimes.oldest;
  if (oldestKey !== null) at(oldestKey + KEY_RATE_SPAN);

  at(s.happyUntil);
  at(s.groomUntil);
  at(s.nextGroomAt);
  if (s.strokeDist > STROKE_DIST) at(s.strokeUntil);
  at(s.boopUntil);
  at(s.startleUntil);
  at(s.annoyedUntil);
  at(s.shakeHeadUntil);
  at(s.yawnUntil);
  at(s.blinkUntil);
  at(s.nextBlinkAt);
  at(s.twitchUntil);
  at(s.nextTwitchAt);
  at(s.earMoveUntil);
  at(s.nextEarMoveAt);
  at(s.nextGlanceAt);
  return next;
}
