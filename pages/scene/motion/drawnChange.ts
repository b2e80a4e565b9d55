// What a redraw of the scene would change on screen. The engine's own rules call for a redraw
// as long as anything moves at all, down to small fractions of a pixel; a web view without a
// GPU pays a whole frame for each redraw, so the scene skips those that move no drawn point by
// as much as half a device pixel.
import type { Pose } from "../../engine/pose";
import type { PoseReach } from "../figure/figure";
import { clamp } from "../../model/clamp";
import type { Point } from "../../model/matrix";

/** Everything a drawing of the scene shows, as read from the engine. */
export interface DrawnFrame {
  pose: Pose;
  pressed: ReadonlySet<string>;
  mouseDown: { left: boolean; right: boolean };
  mouseOffset: Point;
  shakeX: number;
  wheel: number;
}

/** Scene units a paw's press moves its pad (it sinks and widens by a few units). */
const PRESS_REACH = 6;
/** Scene units the drawn mouse's wheel rolls per unit of wheel (0.7, at most three units). */
const WHEEL_REACH = 0.7;

/**
 * The farthest any drawn point moves from `a` to `b`, in scene units (an estimate that errs
 * on the large side), for a figure whose pose moves its points by `reach` in its own units,
 * drawn at `figureScale`. Infinity when a shape changes outright (eyes, mouth, mood, a key...).
 */
export function drawnChange(a: DrawnFrame, b: DrawnFrame, reach: PoseReach, figureScale: number): number {
  const p = a.pose;
  const q = b.pose;
  if (
    p.eyes !== q.eyes ||
    p.mouth !== q.mouth ||
    p.mood !== q.mood ||
    p.twitch !== q.twitch ||
    p.habit !== q.habit ||
    a.pressed !== b.pressed ||
    a.mouseDown.left !== b.mouseDown.left ||
    a.mouseDown.right !== b.mouseDown.right
  ) {
    return Infinity;
  }
  const paws = Math.max(
    Math.abs(p.leftPaw.x - q.leftPaw.x) + Math.abs(p.leftPaw.y - q.leftPaw.y) + PRESS_REACH * Math.abs(p.leftPaw.press - q.leftPaw.press),
    Math.abs(p.rightPaw.x - q.rightPaw.x) + Math.abs(p.rightPaw.y - q.rightPaw.y) + PRESS_REACH * Math.abs(p.rightPaw.press - q.rightPaw.press),
  );
  const figure =
    reach.lookX * Math.abs(p.look.x - q.look.x) +
    reach.lookY * Math.abs(p.look.y - q.look.y) +
    reach.pupil * Math.abs(p.pupil - q.pupil) +
    reach.round * Math.abs(p.round - q.round) +
    reach.tilt * Math.abs(p.tilt - q.tilt) +
    reach.bob * Math.abs(p.bob - q.bob) +
    reach.ear * Math.abs(p.ear - q.ear) +
    reach.earL * Math.abs(p.earL - q.earL) +
    reach.earR * Math.abs(p.earR - q.earR) +
    reach.lean * Math.abs(p.lean - q.lean) +
    reach.sleep * Math.abs(p.sleep - q.sleep) +
    reach.hop * Math.abs(p.hop - q.hop);
  const desk =
    Math.abs(a.mouseOffset.x - b.mouseOffset.x) +
    Math.abs(a.mouseOffset.y - b.mouseOffset.y) +
    Math.abs(a.shakeX - b.shakeX) +
    WHEEL_REACH * Math.abs(clampWheel(a.wheel) - clampWheel(b.wheel));
  return Math.max(paws, figure * figureScale, desk);
}

const clampWheel = (w: number) => clamp(w, -3, 3);
