// Where a figure draws its rig's head for a pose: the head leans, bobs, tilts and sinks with
// the body, so a press is judged against the head the user sees, not the one at rest.
import { bodyTransform, headTransform, seat, type BodyPlacement, type HeadPlacement } from "./geometry";
import { applyMatrix, chain, scaleAbout, type Point } from "./matrix";
import type { HeadCircle } from "./rig";

/**
 * The rig's head circle (scene units) moved as the figure places its head: the head turns
 * about `neck` and rides on the body, both in the figure's own units, which the scene shows
 * at `figureScale` about the seat. The radius is kept: the head's turns and its small squash
 * in sleep barely change its size. Pure.
 */
export function drawnHead(
  head: HeadCircle,
  pose: BodyPlacement & HeadPlacement,
  neck: Point,
  figureScale: number,
): HeadCircle {
  const toScene = scaleAbout(figureScale, figureScale, seat.x, seat.y);
  const toFigure = scaleAbout(1 / figureScale, 1 / figureScale, seat.x, seat.y);
  const centre = applyMatrix(chain(toFigure, headTransform(pose, neck), bodyTransform(pose), toScene), head);
  return { x: centre.x, y: centre.y, r: head.r };
}
