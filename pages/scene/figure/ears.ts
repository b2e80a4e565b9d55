// Where a figure's ears are turned: each about its own pivot where it grows from the head.
import { rotateAbout, svgMatrix, type Point } from "../../model/matrix";

/** Each ear's transform attribute (none while it hangs straight). */
export interface EarTransforms {
  left: string | undefined;
  right: string | undefined;
}

/** The ears turned `left` and `right` degrees (positive clockwise) about their pivots. */
export function earTurns(left: number, right: number, pivots: { left: Point; right: Point }): EarTransforms {
  return {
    left: svgMatrix(rotateAbout(left, pivots.left.x, pivots.left.y)),
    right: svgMatrix(rotateAbout(right, pivots.right.x, pivots.right.y)),
  };
}
