// The pet window's size and fade rules: the window is exactly the scene, Ctrl + wheel steps the
// scale by a tenth within a fixed range, and the pet is drawn within the ranges the controls
// allow whatever the stored record says. At scale 1 one scene unit is one logical pixel.
import { finiteOr, isFiniteNumber } from "../../bridge/finite";
import { clamp } from "../../model/clamp";
import { SCENE_HEIGHT, SCENE_WIDTH } from "../../model/geometry";
import { DEFAULT_SETTINGS } from "../../settings/record";

export const SCALE_STEP = 0.1;
export const SCALE_MIN = 0.5;
export const SCALE_MAX = 2.5;
/** The faintest the controls let the pet be: fainter, it is lost yet still catches clicks. */
export const OPACITY_MIN = 0.3;
export const OPACITY_MAX = 1;

/**
 * The range the value is shown within; a value that is not a finite number gives `fallback`.
 * The stored record keeps what it holds (an older version may have written it): only what is
 * drawn, and the window sized for it, stays where a pet is visible and within reach. The host
 * refuses a window larger than the largest scale asks for, so a pet beyond it would vanish.
 */
function shown(value: unknown, min: number, max: number, fallback: number): number {
  return isFiniteNumber(value) ? clamp(value, min, max) : fallback;
}

/** The scale the pet is drawn and its window sized at, for a stored `scale`. */
export function shownScale(stored: unknown): number {
  return shown(stored, SCALE_MIN, SCALE_MAX, DEFAULT_SETTINGS.scale);
}

/** The opacity of the pet view, for a stored `opacity`. */
export function shownOpacity(stored: unknown): number {
  return shown(stored, OPACITY_MIN, OPACITY_MAX, DEFAULT_SETTINGS.opacity);
}

/** The window's size in whole logical pixels for a scale (halves round up). */
export function windowSizeFor(scale: number): { width: number; height: number } {
  return { width: Math.round(SCENE_WIDTH * scale), height: Math.round(SCENE_HEIGHT * scale) };
}

/**
 * The scale after one Ctrl + wheel notch: up (a negative vertical delta, wheel turned away
 * from the user) grows, anything else shrinks. The result is clamped and then rounded to two
 * decimals so that repeated steps never accumulate floating-point error.
 */
export function wheelScale(current: number, deltaY: number): number {
  const step = deltaY < 0 ? SCALE_STEP : -SCALE_STEP;
  const clamped = clamp(finiteOr(current, DEFAULT_SETTINGS.scale) + step, SCALE_MIN, SCALE_MAX);
  return Math.round(clamped * 100) / 100;
}
