// Every threshold a frame reads the state against is one the sleeping frame loop wakes for:
// with the clock just short of any of them, the next change is the moment it is crossed.
import { describe, expect, it } from "vitest";
import { animalById } from "../model/catalogue";
import { pawRest } from "../model/keyboard";
import { nextChangeAt } from "./nextChange";
import { makeState, NEVER, type EngineParams, type EngineState } from "./state";
import { AGES, KEY_RATE_SPAN_MS, NAP_STAGES, STROKE_DIST } from "./thresholds";

const NOW = 100000;
/** How far short of each threshold the state is, ms. */
const SHORT = 1;

function params(sleepAfterSec = 45): EngineParams {
  const cat = animalById("cat");
  return { rig: cat.rig, habit: cat.habit, pawRest, sleepAfterSec };
}

/** A state in which nothing is due: every spell over, nothing scheduled, no key or mouse ever, asleep for long. */
function settled(p: EngineParams): EngineState {
  const s = makeState(0, pawRest, 1);
  s.lastInputAt = NOW - NAP_STAGES.asleep(p.sleepAfterSec * 1000) - 1;
  s.lastKeyAt = s.lastMouseAt = NEVER;
  s.nextBlinkAt = s.nextTwitchAt = s.nextEarMoveAt = s.nextGroomAt = s.nextGlanceAt = Infinity;
  return s;
}

describe("the next change of a settled pet", () => {
  it("is never, when nothing is due", () => {
    const p = params();
    expect(nextChangeAt(settled(p), p, NOW)).toBe(Infinity);
  });

  it.each(Object.entries(AGES))("%s: when the age is reached", (_name, age) => {
    const p = params();
    const s = settled(p);
    s[age.since] = NOW - age.ms + SHORT;
    expect(nextChangeAt(s, p, NOW)).toBe(NOW + SHORT);
  });

  it.each(
    Object.entries(NAP_STAGES).flatMap(([name, stage]) => [10, 45, 300].map((sec) => [name, sec, stage] as const)),
  )("%s, with a nap time of %d s: when the stage begins", (_name, sleepAfterSec, stage) => {
    const p = params(sleepAfterSec);
    const s = settled(p);
    s.lastInputAt = NOW - stage(sleepAfterSec * 1000) + SHORT;
    expect(nextChangeAt(s, p, NOW)).toBe(NOW + SHORT);
  });

  it("the typing rate: when the oldest counted key stops counting", () => {
    const p = params();
    const s = settled(p);
    s.keyTimes.push(NOW - KEY_RATE_SPAN_MS + SHORT);
    expect(nextChangeAt(s, p, NOW)).toBe(NOW + SHORT);
  });

  it.each([
    // travel over the head -> when the next change comes
    [STROKE_DIST + 1, NOW + SHORT],
    [STROKE_DIST, Infinity],
  ])("a hover that travelled %d: %d (only a stroke ends)", (dist, next) => {
    const p = params();
    const s = settled(p);
    s.strokeDist = dist;
    s.strokeUntil = NOW + SHORT;
    expect(nextChangeAt(s, p, NOW)).toBe(next);
  });

  it.each([
    "happyUntil",
    "groomUntil",
    "nextGroomAt",
    "boopUntil",
    "startleUntil",
    "annoyedUntil",
    "shakeHeadUntil",
    "yawnUntil",
    "blinkUntil",
    "nextBlinkAt",
    "twitchUntil",
    "nextTwitchAt",
    "earMoveUntil",
    "nextEarMoveAt",
    "nextGlanceAt",
  ] as const)("%s: when it comes", (field) => {
    const p = params();
    const s = settled(p);
    s[field] = NOW + SHORT;
    expect(nextChangeAt(s, p, NOW)).toBe(NOW + SHORT);
  });
});
