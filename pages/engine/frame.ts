// The per-frame update: a fixed sequence of phases over the state, run once per display
// frame. The order matters (later phases read what earlier ones wrote, and the flags taken
// early stand for the whole frame), the random draws happen in a fixed order, and nothing
// here allocates: the flags live in one record and every other record is updated in place.
// Per-frame factors assume 60 frames per second; only the left paw's smoothing (while it is
// not typing) and the lean use the frame time.
import { stepBody } from "./body";
import { stepFace } from "./face";
import { makeFrameFlags, readTouches, readWakefulness } from "./frameFlags";
import { stepEyes } from "./gaze";
import { startHabit, stepHop } from "./habit";
import { movePaws } from "./paws";
import type { EngineParams, EngineState } from "./state";
import { stepTypingRate } from "./typingRate";

/** The per-frame factors are tuned for a step every 1/60 s, ms. */
export const STEP_MS = 1000 / 60;

// The flags of the frame being run; module-level only to spare an allocation per frame, they
// never carry a value from one frame to the next (each frame writes them before reading).
const flags = makeFrameFlags();

/** Returns true when the scene must be redrawn for this frame. */
export function updateFrame(s: EngineState, p: EngineParams, now: number, random: () => number): boolean {
  const f = flags;
  readWakefulness(s, p, f, now);
  startHabit(s, p, f, random);
  readTouches(s, p, f);
  stepHop(s, f);
  // Every phase runs on every frame; any that still moves asks for a redraw.
  let moving = movePaws(s, p, f);
  if (stepTypingRate(s, f)) moving = true;
  if (stepFace(s, f, random)) moving = true;
  if (stepEyes(s, p, f, random)) moving = true;
  if (stepBody(s, p, f)) moving = true;

  // Redraw only when something visible changed; a running habit animates all along.
  if (moving || f.habitActive || f.eyes !== s.eyes || f.mood !== s.mood || f.mouth !== s.mouth || f.twitch !== s.twitch) {
    s.eyes = f.eyes;
    s.mood = f.mood;
    s.mouth = f.mouth;
    s.twitch = f.twitch;
    return true;
  }
  return false;
}
