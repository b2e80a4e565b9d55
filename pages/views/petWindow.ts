// The pet window's size rules: the window is exactly the scene, and Ctrl + wheel steps the
// scale by a tenth within a fixed range. At scale 1 one scene unit is one logical pixel.
import { SCENE_HEIGHT, SCENE_WIDTH } from "../scene/geometry";

export const SCALE_STEP = 0.1;
export const SCALE_MIN = 0.5;
export const SCALE_MAX = 2.5;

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
  const base = Number.isFinite(current) ? current : 1;
  const clamped = Math.min(SCALE_MAX, Math.max(SCALE_MIN, base + step));
  return Math.round(clamped * 100) / 100;
}
