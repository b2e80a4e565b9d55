// When a settled pet next changes by itself. Once a frame has moved nothing, every later frame
// is the same until one of the engine's clocks runs out: a blink or a glance falls due, a
// spell (happy, boop, stroke, yawn...) ends, the pet turns idle, drowsy or asleep, a key or
// mouse press grows old enough to stop counting. Until the earliest of those the frame loop
// can sleep; input, touches and new parameters wake it sooner. The ages and distances come
// from the frame's own thresholds, so the two cannot disagree.
import { napMs, type EngineParams, type EngineState } from "./state";
import { AGES, KEY_RATE_SPAN_MS, NAP_STAGES, STROKE_DIST, type Stamp } from "./thresholds";

/**
 * The ages of one time stamp, as a plain list of ms: every settled frame walks them. Built by
 * pushing, so the list is packed and walked as fast as a literal one.
 */
function agesOf(since: Stamp): readonly number[] {
  const ages: number[] = [];
  for (const age of Object.values(AGES)) if (age.since === since) ages.push(age.ms);
  return ages;
}
const KEY_AGES = agesOf("lastKeyAt");
const MOUSE_AGES = agesOf("lastMouseAt");
const INPUT_AGES = agesOf("lastInputAt");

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
  at(s.lastInputAt + NAP_STAGES.asleep(nap));
  at(s.lastInputAt + NAP_STAGES.sleepy(nap));
  at(s.lastInputAt + NAP_STAGES.idle(nap));
  for (const age of INPUT_AGES) at(s.lastInputAt + age);
  for (const age of KEY_AGES) at(s.lastKeyAt + age);
  for (const age of MOUSE_AGES) at(s.lastMouseAt + age);
  const oldestKey = s.keyTimes.oldest;
  if (oldestKey !== null) at(oldestKey + KEY_RATE_SPAN_MS);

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
