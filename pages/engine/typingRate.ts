// How fast the user types: the keys within the rate's span make the pet busy and excited.
import { clamp } from "../model/clamp";
import type { FrameFlags } from "./frameFlags";
import type { EngineState } from "./state";
import { KEY_RATE_SPAN_MS } from "./thresholds";

/** This many keys within the span make the pet busy. */
const BUSY_KEYS = 8;
/** Excitement rises from this many keys in the span and is full at EXCITE_FULL_KEYS. */
const EXCITE_FROM_KEYS = 4;
const EXCITE_FULL_KEYS = 12;
/** Above this excitement the mouth opens. */
const EXCITED = 0.55;

/** Counts the recent keys, eases the excitement towards their rate; true while it still moves. */
export function stepTypingRate(s: EngineState, f: FrameFlags): boolean {
  const count = s.keyTimes.prune(f.now, KEY_RATE_SPAN_MS);
  const isBusy = count >= BUSY_KEYS;
  const exciteTarget = clamp((count - EXCITE_FROM_KEYS) / (EXCITE_FULL_KEYS - EXCITE_FROM_KEYS), 0, 1);
  s.excite += (exciteTarget - s.excite) * 0.08;
  f.isBusy = isBusy;
  f.isExcited = s.excite > EXCITED;
  f.mood = f.isAsleep ? "asleep" : isBusy ? "busy" : "calm";
  return Math.abs(exciteTarget - s.excite) > 0.01;
}
