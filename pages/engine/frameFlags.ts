// What a frame reads off the state: the time, how awake the pet is, which touches and habit
// are running, and later how fast the user types and what the face shows. The phases of the
// frame write these flags in their order and read them after (a flag taken early stands for
// the whole frame, even where a later phase changes what it was taken from), and the
// expression lists choose the face from them. One record serves every frame, so reading them
// allocates nothing.
import { clamp } from "../model/clamp";
import type { Eyes, Mood, Mouth } from "./pose";
import { napMs, type EngineParams, type EngineState } from "./state";
import { AGES, STROKE_DIST, wakefulness, type Wakefulness } from "./thresholds";

/** The longest step a time-based channel takes, s, so a stalled page does not make it jump. */
const MAX_DT = 0.05;
/** The first frame's step, s: the rate the per-frame factors are tuned for. */
const FIRST_DT = 1 / 60;
/** The grooming paw and tongue switch every slot of this length, ms. */
const SLOT_MS = 240;

export interface FrameFlags {
  /** The frame's page time, ms, and its step for the time-based channels, s. */
  now: number;
  dt: number;
  /** ms since the last input, as read before a stroke refreshes it. */
  sinceInput: number;
  wake: Wakefulness;
  isAsleep: boolean;
  isSleepy: boolean;
  isIdle: boolean;
  isHappy: boolean;
  /** No key, mouse event or input lately: a habit may start. */
  isQuiet: boolean;
  habitActive: boolean;
  /** The animal's habit, while it runs. */
  grooming: boolean;
  panting: boolean;
  hopping: boolean;
  /** Held or stroked. */
  isPetted: boolean;
  isBooped: boolean;
  isStartled: boolean;
  isAnnoyed: boolean;
  isShakingHead: boolean;
  /** The odd one of each pair of 240 ms slots. */
  oddSlot: boolean;
  /** Eight keys or more within the typing rate's span. */
  isBusy: boolean;
  mood: Mood;
  /** Typing fast enough to open the mouth. */
  isExcited: boolean;
  isYawning: boolean;
  isBlinking: boolean;
  /** A spontaneous ear move is running. */
  earMoving: boolean;
  /** The mouse was used a moment ago. */
  mouseRecent: boolean;
  /** The face chosen for this frame; stored in the state only when the frame is drawn. */
  eyes: Eyes;
  mouth: Mouth;
  twitch: 0 | 1;
}

export function makeFrameFlags(): FrameFlags {
  return {
    now: 0,
    dt: 0,
    sinceInput: 0,
    wake: "awake",
    isAsleep: false,
    isSleepy: false,
    isIdle: false,
    isHappy: false,
    isQuiet: false,
    habitActive: false,
    grooming: false,
    panting: false,
    hopping: false,
    isPetted: false,
    isBooped: false,
    isStartled: false,
    isAnnoyed: false,
    isShakingHead: false,
    oddSlot: false,
    isBusy: false,
    mood: "calm",
    isExcited: false,
    isYawning: false,
    isBlinking: false,
    earMoving: false,
    mouseRecent: false,
    eyes: "open",
    mouth: "closed",
    twitch: 0,
  };
}

/**
 * The frame's time and its step since the last frame; holding keeps the pet awake; then how
 * awake it is, and whether it has been left alone.
 */
export function readWakefulness(s: EngineState, p: EngineParams, f: FrameFlags, now: number): void {
  f.now = now;
  f.dt = s.lastFrame !== 0 ? clamp((now - s.lastFrame) / 1000, 0, MAX_DT) : FIRST_DT;
  s.lastFrame = now;

  if (s.holding) s.lastInputAt = now;
  const sinceInput = now - s.lastInputAt;
  const wake = wakefulness(sinceInput, napMs(p));
  f.sinceInput = sinceInput;
  f.wake = wake;
  f.isAsleep = wake === "asleep";
  f.isSleepy = wake === "sleepy";
  f.isHappy = now < s.happyUntil;
  f.isQuiet =
    now - s.lastKeyAt > AGES.keyQuiet.ms &&
    now - s.lastMouseAt > AGES.mouseQuiet.ms &&
    sinceInput > AGES.inputQuiet.ms;
}

/**
 * The habit being performed, idleness (which it and a touch end), and the touches. A stroke
 * keeps the pet awake, though this frame's flags stand.
 */
export function readTouches(s: EngineState, p: EngineParams, f: FrameFlags): void {
  const now = f.now;
  const habitActive = now < s.groomUntil && !f.isAsleep;
  f.habitActive = habitActive;
  f.isIdle = f.wake === "idle" && !habitActive && !s.holding;
  const isStroked = now < s.strokeUntil && s.strokeDist > STROKE_DIST;
  if (isStroked) s.lastInputAt = now;

  f.isPetted = s.holding || isStroked;
  f.isBooped = now < s.boopUntil;
  f.isStartled = now < s.startleUntil;
  f.isAnnoyed = now < s.annoyedUntil;
  f.isShakingHead = now < s.shakeHeadUntil;
  f.oddSlot = Math.floor(now / SLOT_MS) % 2 === 1;
  f.grooming = habitActive && p.habit === "groom";
  f.panting = habitActive && p.habit === "pant";
  f.hopping = habitActive && p.habit === "hop";
}
