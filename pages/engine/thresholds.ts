// The thresholds at which a frame reads the state differently: how old the last key, mouse
// event or input may be before the pet acts otherwise, the stages of the nap time, how long a
// key counts towards the typing rate, and how far a hover travels before it is a stroke. The
// per-frame update reads them from here, and so does nextChange, which tells the sleeping frame
// loop when the next of them is crossed: a threshold that one of the two knew and the other did
// not would let the loop sleep through a change the user should see.
import type { EngineState } from "./state";

/** The state's time stamps whose age a frame reads. */
export type Stamp = keyof Pick<EngineState, "lastKeyAt" | "lastMouseAt" | "lastInputAt">;

/** An age of one time stamp at which a frame reads it differently. */
export interface Age {
  readonly since: Stamp;
  /** ms */
  readonly ms: number;
}

export const AGES = {
  /** A key pressed less than this long ago draws the gaze to it. */
  keyGaze: { since: "lastKeyAt", ms: 600 },
  /** Once no key has come for longer than this the paws stop typing: the right one goes home. */
  keyTyping: { since: "lastKeyAt", ms: 650 },
  /** The keyboard is quiet, as a habit needs, after this long without a key. */
  keyQuiet: { since: "lastKeyAt", ms: 2500 },
  /** The ears prick up while the last mouse event is younger than this. */
  mouseEars: { since: "lastMouseAt", ms: 400 },
  /** The left paw stays on the mouse while the last mouse event is younger than this. */
  mousePaw: { since: "lastMouseAt", ms: 2200 },
  /** The mouse is quiet, as a habit needs, after this long. */
  mouseQuiet: { since: "lastMouseAt", ms: 2500 },
  /** The gaze follows the cursor, and the eyes widen for it, this long after the last mouse event. */
  mouseCursor: { since: "lastMouseAt", ms: 3000 },
  /** The pet is quiet, as a habit needs, after this long without any input. */
  inputQuiet: { since: "lastInputAt", ms: 3000 },
  /** With nothing to look at, the eyes wander in glances after this long without input. */
  inputGlance: { since: "lastInputAt", ms: 3500 },
} as const satisfies Record<string, Age>;

/**
 * The pet is never idle sooner than IDLE_AFTER_MIN_MS after the last input, ms; otherwise it
 * turns idle at IDLE_NAP_SHARE of the nap time, and drowsy at SLEEPY_NAP_SHARE of it.
 */
const IDLE_AFTER_MIN_MS = 10000;
const IDLE_NAP_SHARE = 0.28;
const SLEEPY_NAP_SHARE = 0.5;

/** The ages of the last input, ms, at which the pet turns idle, drowsy and asleep, for a nap time of `napMs`. */
export const NAP_STAGES = {
  idle: (napMs: number): number => Math.max(IDLE_AFTER_MIN_MS, IDLE_NAP_SHARE * napMs),
  sleepy: (napMs: number): number => SLEEPY_NAP_SHARE * napMs,
  asleep: (napMs: number): number => napMs,
} as const;

/** Key presses count towards the typing rate for this long, ms. */
export const KEY_RATE_SPAN_MS = 1500;

/** Horizontal travel over the head, scene units, after which a hover counts as a stroke. */
export const STROKE_DIST = 28;

/**
 * How awake the pet is after `sinceInput` ms without input: awake, then idle, then drowsy,
 * then asleep, at the NAP_STAGES. With a short nap time drowsiness comes before idleness
 * could, so the pet is never idle.
 */
export type Wakefulness = "awake" | "idle" | "sleepy" | "asleep";

export function wakefulness(sinceInput: number, napMs: number): Wakefulness {
  if (sinceInput > NAP_STAGES.asleep(napMs)) return "asleep";
  if (sinceInput > NAP_STAGES.sleepy(napMs)) return "sleepy";
  if (sinceInput > NAP_STAGES.idle(napMs)) return "idle";
  return "awake";
}
