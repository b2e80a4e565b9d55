// The engine's state record: one per engine, mutated in place by the input handler, the head
// operations, the demo actions and the per-frame update. Times are readings of the page clock
// (ms since the page started).
import type { Rig } from "../model/rig";
import type { Point } from "../model/matrix";
import { makeKickBudget, type KickBudget } from "./bobKicks";
import { makePaw, makeSpring, type PawState, type Spring } from "./motion";
import { usablePixelRatio } from "./pixelRatio";
import type { Eyes, Mood, Mouth } from "./pose";
import type { Popup } from "./popups";
import { TimeWindow } from "./timeWindow";

/** The paws' rest points on the keyboard's top edge. */
export interface PawRest {
  readonly left: Point;
  readonly right: Point;
}

/** What the scene hands the engine; read afresh on every frame and every input. */
export interface EngineParams {
  rig: Rig;
  /** The animal's idle habit, a `Habit`; any other text is never shown. */
  habit: string;
  pawRest: PawRest;
  /** Seconds without input before the pet is asleep. */
  sleepAfterSec: number;
}

/** An opaque handle of a pending timer of the engine; 0 means none. */
export type TimerToken = number;

export interface EngineState {
  left: PawState;
  right: PawState;
  leftTyping: boolean;
  /**
   * A keyUp lifts a paw 6 units off the key once; further releases before the paw is put down
   * again leave it there (otherwise a run of keys on one side floats the other paw away).
   */
  leftLifted: boolean;
  rightLifted: boolean;
  /** key code -> id of the drawn key it holds down. */
  pressed: Map<string, string>;
  /** Bumped on every change of `pressed`, so the held-key set is rebuilt only on change. */
  pressedVersion: number;
  mouseDown: { left: boolean; right: boolean };
  mouseOffset: Point;
  /**
   * Last cursor position in physical pixels. Any value is a real position (left of or above
   * the primary monitor both are negative), so whether a move has arrived is kept apart.
   */
  cursor: Point;
  cursorSeen: boolean;
  /** The window's top-left corner in physical pixels and its scale factor. */
  win: { x: number; y: number; scale: number };
  look: Point;
  pupil: number;
  /** When the last keyDown and the last mouse event came; NEVER until one does. */
  lastKeyAt: number;
  lastKeyPos: Point;
  lastMouseAt: number;
  lastInputAt: number;
  keyTimes: TimeWindow;
  blinkUntil: number;
  nextBlinkAt: number;
  happyUntil: number;
  popupId: number;
  eyes: Eyes;
  mood: Mood;
  mouth: Mouth;
  twitch: 0 | 1;
  tilt: Spring;
  bob: Spring;
  lean: Spring;
  sleepS: Spring;
  ear: Spring;
  earL: Spring;
  earR: Spring;
  roundS: Spring;
  wheel: Spring;
  /** The kicks that keys and clicks gave the bob lately (they are bounded, see bobKicks). */
  bobKicks: KickBudget;
  excite: number;
  twitchUntil: number;
  nextTwitchAt: number;
  earMoveL: number;
  earMoveR: number;
  earMoveUntil: number;
  nextEarMoveAt: number;
  groomUntil: number;
  groomStart: number;
  hop: number;
  nextGroomAt: number;
  yawnUntil: number;
  yawned: boolean;
  glance: Point;
  nextGlanceAt: number;
  /** Time of the previous frame; 0 means no frame yet. */
  lastFrame: number;
  shake: number;
  sparkEvery: number;
  napTimer: TimerToken;
  shakeHeadUntil: number;
  holding: boolean;
  holdX: number;
  strokeUntil: number;
  strokeDist: number;
  strokeLastX: number;
  boopUntil: number;
  startleUntil: number;
  annoyedUntil: number;
  pokeTimes: TimeWindow;
  /** Oldest first; replaced (never mutated) on every change so the scene can compare it. */
  popups: readonly Popup[];
}

/**
 * The time of an event that has not happened: every "how long ago" reads as forever, so a new
 * pet behaves as if the user had not touched keyboard or mouse for ages (a page time of 0
 * would make one created early in the page's life think they were used a moment ago).
 */
export const NEVER = -Infinity;

/**
 * Key presses only count within 1.5 s and the excitement saturates at 12 of them; keeping the
 * newest 64 bounds the list even when frames stop (a hidden page) while input keeps coming.
 */
const KEY_TIMES_KEPT = 64;
/** Four boops or pokes annoy the pet; older entries than the newest few never matter. */
const POKE_TIMES_KEPT = 8;

export function makeState(t0: number, pawRest: PawRest, devicePixelRatio: number): EngineState {
  return {
    left: makePaw(pawRest.left.x, pawRest.left.y),
    right: makePaw(pawRest.right.x, pawRest.right.y),
    leftTyping: false,
    leftLifted: false,
    rightLifted: false,
    pressed: new Map(),
    pressedVersion: 0,
    mouseDown: { left: false, right: false },
    mouseOffset: { x: 0, y: 0 },
    cursor: { x: 0, y: 0 },
    cursorSeen: false,
    win: { x: 0, y: 0, scale: usablePixelRatio(devicePixelRatio) },
    look: { x: 0, y: 0 },
    pupil: 1,
    lastKeyAt: NEVER,
    lastKeyPos: { x: 0, y: 0 },
    lastMouseAt: NEVER,
    lastInputAt: t0,
    keyTimes: new TimeWindow(KEY_TIMES_KEPT),
    blinkUntil: 0,
    nextBlinkAt: t0 + 2500,
    happyUntil: 0,
    popupId: 0,
    eyes: "open",
    mood: "calm",
    mouth: "closed",
    twitch: 0,
    tilt: makeSpring(),
    bob: makeSpring(),
    lean: makeSpring(),
    sleepS: makeSpring(),
    ear: makeSpring(),
    earL: makeSpring(),
    earR: makeSpring(),
    roundS: makeSpring(),
    wheel: makeSpring(),
    bobKicks: makeKickBudget(),
    excite: 0,
    twitchUntil: 0,
    nextTwitchAt: t0 + 4000,
    earMoveL: 0,
    earMoveR: 0,
    earMoveUntil: 0,
    nextEarMoveAt: t0 + 2500,
    groomUntil: 0,
    groomStart: 0,
    hop: 0,
    nextGroomAt: t0 + 9000,
    yawnUntil: 0,
    yawned: false,
    glance: { x: 0, y: 0.1 },
    nextGlanceAt: 0,
    lastFrame: 0,
    shake: 0,
    sparkEvery: 0,
    napTimer: 0,
    shakeHeadUntil: 0,
    holding: false,
    holdX: 0,
    strokeUntil: 0,
    strokeDist: 0,
    strokeLastX: -1,
    boopUntil: 0,
    startleUntil: 0,
    annoyedUntil: 0,
    pokeTimes: new TimeWindow(POKE_TIMES_KEPT),
    popups: [],
  };
}

/** The nap threshold in milliseconds. */
export function napMs(params: EngineParams): number {
  return params.sleepAfterSec * 1000;
}
