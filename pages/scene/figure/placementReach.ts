// How far the placements every figure shares (model/geometry: the body's squash, lean and hop,
// the head's turn, its shift with the gaze and its sinking, flattening sleep) move a figure's
// drawn points per unit of each pose channel, from the figure's size alone: the parts of its
// PoseReach that are not its own. The numbers are those of the placements' transforms.
const DEG = Math.PI / 180;

/** The head's shift with the gaze, across and down, per unit of look. */
export const GAZE_SHIFT = { x: 3, y: 1.5 } as const;

/** Per unit of bob: the body's squash up to `height` above the seat, and the head's dip. */
export function bobReach(height: number): number {
  return 0.03 * height + 2.2;
}

/** Per unit of lean: the body's turn of 27° out to `height` from the hip, and the head's shift. */
export function leanReach(height: number): number {
  return 27 * DEG * height + 12;
}

/** Per degree of tilt: the head's turn, out to `radius` from the neck. */
export function tiltReach(radius: number): number {
  return radius * DEG;
}

/** Per unit of sleep: the head's sinking, and its flattening over `aboveNeck`. */
export function sleepReach(aboveNeck: number): number {
  return 14 + 0.08 * aboveNeck;
}

/** Per unit of hop: the whole figure lifts by as much. */
export const HOP_REACH = 1;
