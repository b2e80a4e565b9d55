// The animal's idle habit: grooming, panting or hopping, once the pet has been left alone
// for a while, and the hops of the bunny's habit.
import { uniform } from "./core";
import type { FrameFlags } from "./frameFlags";
import type { EngineParams, EngineState } from "./state";

/** How long a habit runs, ms: a hop is shorter than grooming or panting. */
const HOP_HABIT_MS = 1500;
const HABIT_MS = 2800;
/** The next habit is due this long after one starts, ms, plus up to HABIT_SPREAD_MS more. */
const HABIT_EVERY_MS = 14000;
const HABIT_SPREAD_MS = 16000;
/** Each hop takes this long, ms; the first is HOP_HIGH units high, the second HOP_LOW. */
const HOP_MS = 650;
const HOP_HIGH = 9;
const HOP_LOW = 6;

/** A habit starts when it is due and the pet is awake, quiet and not already at it. */
export function startHabit(s: EngineState, p: EngineParams, f: FrameFlags, random: () => number): void {
  const now = f.now;
  if (!f.isAsleep && !f.isSleepy && f.isQuiet && now > s.nextGroomAt && now > s.groomUntil) {
    s.groomUntil = now + (p.habit === "hop" ? HOP_HABIT_MS : HABIT_MS);
    s.groomStart = now;
    s.nextGroomAt = now + HABIT_EVERY_MS + uniform(random(), 0, HABIT_SPREAD_MS);
  }
}

/** The hop habit: one high hop, one lower, then a rest until the habit ends. */
export function stepHop(s: EngineState, f: FrameFlags): void {
  const hopPhase = (f.now - s.groomStart) / HOP_MS;
  s.hop =
    f.hopping && hopPhase < 2
      ? Math.sin((hopPhase - Math.floor(hopPhase)) * Math.PI) * (hopPhase < 1 ? HOP_HIGH : HOP_LOW)
      : 0;
}
