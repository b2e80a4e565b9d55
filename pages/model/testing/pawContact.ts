// Where a drawn paw touches what it presses, for the tests that hold the engine's aim and the
// drawing to each other. The drawing writes the same steps as an SVG transform
// (scene/figure/Arm.tsx): scaled, then turned, then moved to the paw's point.
import { PAW } from "../geometry";
import type { PawPlacement } from "../arm";
import { applyMatrix, chain, rotateAbout, scaleAbout, translate, type Point } from "../matrix";

/** The point where the drawn paw touches what it presses: the centre of its pad, in scene units. */
export function pawContact(placement: PawPlacement): Point {
  const m = chain(scaleAbout(placement.sx, placement.sy, 0, 0), rotateAbout(placement.angle, 0, 0), translate(placement.x, placement.y));
  return applyMatrix(m, { x: 0, y: PAW.padY });
}
