// What every animal figure draws from: the pose, the layer (behind or in front of the desk),
// the colours chosen in the settings, and the prefix its gradient and clip ids are built from.
import type { Pose } from "../engine/pose";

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
