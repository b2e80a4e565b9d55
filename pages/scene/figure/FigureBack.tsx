// The frame of every figure's back layer, into which each animal draws its own parts: the rims
// beneath all fur, the tail in its place, then the breathing body with the hind feet, what it
// wears at the neck and the head on top. The places are computed here from the pose; the parts
// come in built, so that an unchanged part is the same element as last frame and the renderer
// skips it.
//
// The pet view measures the head places (`mb-head`), what the breathing groups hold besides
// them and the tail's place (`mb-tail-place`) for the window's input region: the class names
// and the nesting are what it finds them by.
import type { ComponentChildren } from "preact";
import type { Pose } from "../../engine/pose";
import { bodyTransform, headTransform, tailTransform, unleanTransform } from "../../model/geometry";
import { svgMatrix, type Point } from "../../model/matrix";
import { BreathingBody } from "./BreathingBody";
import { petClasses } from "./figure";

/**
 * The rims of the silhouette, strokes twice the rim's width drawn before everything else of the
 * figure: the fur drawn over them then hides every rim but the outer half of the silhouette's,
 * so none crosses a patch, an ear's base or the tail where it meets the body. They follow the
 * body and head as the fur does (the scene's motion breathes both breathing groups alike).
 */
export interface FigureRims {
  body?: ComponentChildren;
  /** The hind feet's rims, unleaned as the feet are. */
  feet?: ComponentChildren;
  /** The head's rims, in a head place of their own; left out, there is no such place. */
  head?: ComponentChildren;
}

export interface FigureBackProps {
  pose: Pose;
  /** The pivot the head turns about, in the figure's own units. */
  neck: Point;
  /** The figure's own style class (`mb-cat`...); the mood's state classes are added to it. */
  figureClass: string;
  /** Whether the figure shows itself busy; by default while its mood is. */
  busy?: boolean;
  /** From the figure's own units to the scene's; none for a figure drawn in scene units. */
  transform?: string;
  /** Clip regions and gradients, ahead of all that uses them. */
  defs?: ComponentChildren;
  /** None: the figure's fur needs no rim on this coat. */
  rims?: FigureRims | null;
  tail: ComponentChildren;
  body: ComponentChildren;
  /** The hind feet, which stay on the floor however the body leans. */
  feet: ComponentChildren;
  /** What the body wears at the neck (collar, bell, tag), over the fur and under the head. */
  neckwear?: ComponentChildren;
  head: ComponentChildren;
}

export function FigureBack({ pose, neck, figureClass, busy, transform, defs, rims, tail, body, feet, neckwear, head }: FigureBackProps) {
  const bodyPlace = svgMatrix(bodyTransform(pose));
  const headPlace = svgMatrix(headTransform(pose, neck));
  const unlean = svgMatrix(unleanTransform(pose.lean));
  return (
    <g class={petClasses(figureClass, pose.mood, busy)} transform={transform}>
      {defs}
      {rims && (
        <BreathingBody place={bodyPlace}>
          {rims.body}
          {rims.feet && <g transform={unlean}>{rims.feet}</g>}
          {rims.head !== undefined && (
            <g class="mb-head" transform={headPlace}>
              {rims.head}
            </g>
          )}
        </BreathingBody>
      )}
      <g class="mb-tail-place" transform={svgMatrix(tailTransform(pose))}>
        {tail}
      </g>
      <BreathingBody place={bodyPlace}>
        {body}
        <g transform={unlean}>{feet}</g>
        {neckwear}
        <g class="mb-head" transform={headPlace}>
          {head}
        </g>
      </BreathingBody>
    </g>
  );
}
