// When the scene's motion writes a moving thing again: what its writers (the figure's repeating
// motions, the popups' float, the sleep marks) share.
//
// A web view renders a frame for every change it sees, and on a machine without a GPU each
// frame costs about the same whatever changed. So each motion is written only once it has
// moved a drawn point by half a device pixel (or changed its opacity visibly). A sleeping pet
// moves slowly and is watched least, so asleep every motion steps together, a few times a
// second: the same curves, periods and sizes in fewer distinct frames.
import type { PaceState } from "../figure/figure";

/** A drawn point must move this far, in device pixels, before a motion is written again. */
export const STEP_PX = 0.5;
/** ...or an opacity change this much. */
export const STEP_OPACITY = 1 / 16;
/**
 * Asleep, every motion is written only on this grid of page time, ms: six steps a second, on
 * every fifth beat of the frame clock, so all of them change on the same frames.
 */
export const SLEEP_STEP_MS = 1000 / 6;
/** How far ahead a motion looks for its next write; it checks again after that, ms. */
export const HORIZON_MS = 1000;

/** What every writer reads on a frame. */
export interface MotionView {
  /** What sets the pace of the figure's motions, as the engine shows it now. */
  readonly pace: PaceState;
  /** Device pixels per scene unit. */
  readonly pxPerUnit: number;
}

/**
 * The first time at or after `t` a motion may next be written at the present pace: on the
 * sleep grid while asleep, else `t` itself.
 */
export function onSleepGrid(t: number, pace: PaceState): number {
  if (pace.mood !== "asleep" || !Number.isFinite(t)) return t;
  return Math.ceil(t / SLEEP_STEP_MS) * SLEEP_STEP_MS;
}

/**
 * How far a thing has come since it was last written, in steps (1 = due): `units` moved by its
 * farthest drawn point, in scene units, or `opacity` changed, whichever is further.
 */
export function stepsMoved(units: number, opacity: number, pxPerUnit: number): number {
  return Math.max((units * pxPerUnit) / STEP_PX, Math.abs(opacity) / STEP_OPACITY);
}
