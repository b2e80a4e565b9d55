// The snapshot the figures draw from. The engine builds a fresh one for every redraw and the
// figures only read it; any record with every field set is a valid pose (the dashboard builds
// a fixed resting one for its portraits).
import type { Habit } from "../model/catalogue";

/** Shape of the eyes. */
export type Eyes = "open" | "squint" | "squeeze" | "happy" | "sleep" | "content" | "sleepy" | "blink";

/** Shape of the mouth. */
export type Mouth = "closed" | "open" | "yawn" | "smile" | "lick";

/** Overall state: "busy" means 8 or more key presses within the last 1.5 s. */
export type Mood = "calm" | "busy" | "asleep";

/** Position and press of one paw, in scene units; `press` is 0..1. */
export interface PawPose {
  x: number;
  y: number;
  press: number;
}

export interface Pose {
  leftPaw: PawPose;
  rightPaw: PawPose;
  /** Gaze direction, each component within -1..1, length at most 1; (0, 0.1) is the rest gaze. */
  look: { x: number; y: number };
  eyes: Eyes;
  /** Pupil size factor, 1 to 1.35. */
  pupil: number;
  mood: Mood;
  /** Head tilt in degrees, positive clockwise on screen; not clamped. */
  tilt: number;
  /** Body squash: positive presses the pet down, negative stretches it up; not clamped. */
  bob: number;
  mouth: Mouth;
  /** Common ear swing that lags behind tilt and bob; not clamped. */
  ear: number;
  /** 1 while an ear twitch is in progress, else 0. */
  twitch: 0 | 1;
  earL: number;
  earR: number;
  /** Typing excitement 0..1. */
  excite: number;
  /** Whole-body lean, -1..1.08; positive leans towards the mouse on the left. */
  lean: number;
  /** How far the figure is lifted off its seat, 0..9 scene units. */
  hop: number;
  /** The habit while it is performed and the pet is awake; null otherwise. */
  habit: Habit | null;
  /** 0 awake .. 1 fully asleep. */
  sleep: number;
  /** How round and wide the eyes are, 0..1. */
  round: number;
}
