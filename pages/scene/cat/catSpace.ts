// Where the cat's own drawing space sits in the scene. The cat is drawn larger than the other
// animals and shrunk as a whole about the seat, so its outlines keep their own round numbers;
// everything measured on its drawing (sway, reach) is in these own units.
import { seat } from "../../model/geometry";
import { scaleAbout, type Matrix } from "../../model/matrix";

/** Scene units per unit of the cat's own space. */
export const CAT_SCALE = 0.87;

/** The cat's own space in the scene: scaled by `CAT_SCALE` about the seat. */
export const CAT_TO_SCENE: Matrix = scaleAbout(CAT_SCALE, CAT_SCALE, seat.x, seat.y);
