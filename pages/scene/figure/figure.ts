// What every animal figure draws from: the pose, the layer (behind or in front of the desk),
// the colours chosen in the settings, and the prefix its gradient and clip ids are built from.
import type { Pose } from "../../engine/pose";
import type { Point } from "../model/matrix";

export interface FigureColors {
  coatId: string;
  fur: string;
  eye: string;
}

export type FigureLayer = "back" | "front";

export interface FigureProps {
  pose: Pose;
  layer: FigureLayer;
  colors: FigureColors;
  idPrefix: string;
}

/** The shared style classes of a figure's back layer: state classes follow the mood. */
export function petClasses(figureClass: string, mood: Pose["mood"], busy = mood === "busy"): string {
  let c = `mb-pet ${figureClass}`;
  if (mood === "asleep") c += " is-asleep";
  if (busy) c += " is-busy";
  return c;
}

/**
 * The repeating motions of a figure's back layer, in the figure's own drawing space: the group
 * of class `mb-breathe` breathes and the group of class `mb-tail` sways. Periods are in ms by
 * mood ("busy" breathes at the calm pace). `reach` is how far the farthest drawn point of the
 * group lies from its origin or pivot, so a change can be told in pixels.
 */
export interface FigureSway {
  /** Scene units per unit of the figure's own drawing (the back layer's scale in the scene). */
  scale: number;
  breathe: {
    origin: Point;
    /** Growth at the top of a breath: scale (1 + x, 1 + y). */
    amount: Point;
    periodMs: { calm: number; asleep: number };
    reach: Point;
  };
  tail: {
    pivot: Point;
    /** Turn at the middle of a sway, degrees (negative is counter-clockwise). */
    degrees: number;
    periodMs: { calm: number; busy: number; asleep: number };
    reach: number;
  };
}

/**
 * How far, in the figure's own units, its farthest drawn point moves per unit of each pose
 * channel (per degree for angles): what a change of the pose looks like on screen, so that a
 * frame that would move nothing by as much as half a device pixel need not be drawn.
 */
export interface PoseReach {
  lookX: number;
  lookY: number;
  pupil: number;
  round: number;
  tilt: number;
  bob: number;
  ear: number;
  earL: number;
  earR: number;
  lean: number;
  sleep: number;
  hop: number;
}
