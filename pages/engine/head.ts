// Touches on the head: hold, stroke, pat, boop and poke, and the rule that makes the pet
// annoyed when boops and pokes come too fast. They keep the pet awake through `lastInputAt`
// alone and never trigger the input handler's wake-up response.
import type { EngineCore } from "./core";
import { STROKE_DIST } from "./thresholds";
/** Boops and pokes within this window count towards annoyance... */
const ANNOY_WINDOW_MS = 1800;
/** ...and this many of them annoy the pet. */
const ANNOY_COUNT = 4;

export function holdHead(core: EngineCore, on: boolean, x = 0): void {
  const s = core.state;
  if (on) {
    core.interruptIdle();
    s.lastInputAt = core.now();
  }
  s.holding = on;
  s.holdX = x;
}

export function strokeHead(core: EngineCore, x: number): void {
  const s = core.state;
  const now = core.now();
  // A pause of more than 850 ms since the last call starts a new stroke.
  if (now > s.strokeUntil + 400) {
    s.strokeDist = 0;
    s.strokeLastX = x;
  }
  s.strokeDist += Math.abs(x - s.strokeLastX);
  s.strokeLastX = x;
  s.strokeUntil = now + 450;
  s.holdX = x;
  if (s.strokeDist > STROKE_DIST) {
    core.interruptIdle();
    s.lastInputAt = now;
  }
}

export function pet(core: EngineCore): void {
  const s = core.state;
  core.interruptIdle();
  const now = core.now();
  s.happyUntil = now + 1600;
  s.lastInputAt = now;
  s.yawned = false;
  s.bob.v += 0.6;
}

/** Records a boop or poke; true when it was one too many and the pet is now annoyed. */
export function annoyanceFires(core: EngineCore, now: number): boolean {
  const s = core.state;
  s.pokeTimes.prune(now, ANNOY_WINDOW_MS);
  s.pokeTimes.push(now);
  if (s.pokeTimes.count < ANNOY_COUNT) return false;
  s.pokeTimes.clear();
  s.annoyedUntil = now + 2200;
  s.happyUntil = 0;
  s.boopUntil = 0;
  s.startleUntil = 0;
  return true;
}

export function boop(core: EngineCore): void {
  const s = core.state;
  core.interruptIdle();
  const now = core.now();
  s.lastInputAt = now;
  if (annoyanceFires(core, now)) return;
  s.boopUntil = now + 520;
  s.happyUntil = 0;
  s.bob.v -= 0.8;
  s.tilt.v += 2.5 * (core.random() < 0.5 ? -1 : 1);
}

export function poke(core: EngineCore): void {
  const s = core.state;
  core.interruptIdle();
  const now = core.now();
  s.lastInputAt = now;
  if (annoyanceFires(core, now)) return;
  s.startleUntil = now + 700;
  s.bob.v += 1.1;
  s.twitchUntil = now + 220;
}
