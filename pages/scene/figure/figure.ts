// What every animal figure draws from: the pose, the layer (behind or in front of the desk),
// the colours chosen in the settings, and the prefix its gradient and clip ids are built from.
import type { Eyes, Mood, Pose } from "../../engine/pose";
import type { Habit } from "../../model/catalogue";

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

/** What sets the pace of a figure's repeating motions: its mood, its eyes and the habit it shows. */
export interface PaceState {
  mood: Mood;
  eyes: Eyes;
  habit: Habit | null;
}

/**
 * One repeating motion of a figure (breathing, a tail's sway or wag, a sniff...). The scene's
 * motion writes it by script to every element of class `className`, on the page's frame clock,
 * each time it has moved a drawn point by half a device pixel; the figure draws those elements
 * without the attribute, and the renderer never sets it.
 */
export interface RepeatingMotion {
  readonly className: string;
  readonly attribute: "transform" | "d";
  /** How long one cycle takes at this pace, ms; null when the motion rests (at `rest`). */
  periodMs(pace: PaceState): number | null;
  /** The attribute's value `phase` cycles in (only the fraction counts). */
  value(phase: number): string;
  /** The attribute's value while the motion rests. */
  readonly rest: string;
  /** How far the farthest drawn point lies apart at two phases, in the figure's own units. */
  distance(a: number, b: number): number;
  /**
   * At most this many writes per cycle, however far it moves: for a wide, quick motion that
   * would otherwise be written on every frame the clock gives. None: only the half pixel counts.
   */
  readonly stepsPerCycle?: number;
}

/** A figure's repeating motions and the scale its own units are drawn at in the scene. */
export interface FigureMotion {
  /** Scene units per unit of the figure's own drawing (the back layer's scale in the scene). */
  scale: number;
  motions: readonly RepeatingMotion[];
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
