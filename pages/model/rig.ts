// The anchor points of an animal, in scene units: what the engine aims the paws and the gaze
// at and what the pointer hit-tests. Every animal's forelegs start at the same shoulders.
import { shoulders } from "./geometry";
import type { Point } from "./matrix";

export interface HeadCircle {
  x: number;
  y: number;
  r: number;
}

export interface Rig {
  leftShoulder: Point;
  rightShoulder: Point;
  eyes: [Point, Point];
  head: HeadCircle;
}

export function makeRig(eyes: readonly [Point, Point], head: HeadCircle): Rig {
  return {
    leftShoulder: shoulders.left,
    rightShoulder: shoulders.right,
    eyes: [eyes[0], eyes[1]],
    head: { x: head.x, y: head.y, r: head.r },
  };
}
