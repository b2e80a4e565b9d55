// The panting dog's hanging tongue. It bobs with the clock rather than the pose, so the scene's
// motion rewrites its outline between the figure's redraws; the figure draws it at rest.
import { num } from "../../model/matrix";

/** How far the tongue's tip bobs either way, scene units. */
export const TONGUE_BOB = 1.5;
/** The bob is 1.5·sin(t / 90) for the clock t in ms: one cycle every 2π·90 ≈ 565 ms. */
export const TONGUE_PERIOD_MS = 2 * Math.PI * 90;

/**
 * The tongue hanging from the corners of the open mouth (162.5, 111) and (177.5, 111), its tip
 * at (170, 130 + w) between the side controls (162, 129 + w) and (178, 129 + w), closed along
 * the top through (170, 113.5).
 */
export function pantingTongueD(w: number): string {
  const tip = num(130 + w, 2);
  const side = num(129 + w, 2);
  return `M162.5 111C162 ${side} 165 ${tip} 170 ${tip}C175 ${tip} 178 ${side} 177.5 111Q170 116 162.5 111Z`;
}
