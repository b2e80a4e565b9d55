// The bunny's outlines, drawn directly in scene units. Left-side parts are drawn once and
// mirrored about the face's centre line, x = 170.
import type { Point } from "../../model/matrix";
import { mirrorX, type PathData } from "../../model/path";

export const BUNNY_AXIS = 170;

/**
 * Broad head: crown at (170, 52), sides at (126, 92) and (214, 92), full cheeks bulging out to
 * x 120.6 and 219.4 at y 105, lower corners (132, 122) and (208, 122), chin at (170, 128).
 * Every joint is smooth: the handles either side of it lie on one line.
 */
export const BUNNY_HEAD: PathData = [
  ["M", 170, 52],
  ["C", 197, 52, 211, 71, 214, 92],
  ["C", 215.08, 99.56, 219.4, 99, 219.4, 105],
  ["C", 219.4, 113, 215, 119, 208, 122],
  ["C", 198, 126.3, 182, 128, 170, 128],
  ["C", 158, 128, 142, 126.3, 132, 122],
  ["C", 125, 119, 120.6, 113, 120.6, 105],
  ["C", 120.6, 99, 124.92, 99.56, 126, 92],
  ["C", 129, 71, 143, 52, 170, 52],
  ["Z"],
];

/**
 * Left upright ear: a tall spoon on the base (146, 64)–(157, 64), its outer edge swelling out
 * through (136, 7) to the rounded tip (142.4, 3.5) and its inner edge down through (158, 23).
 * The base lies well inside the head, which is drawn over it.
 */
export const BUNNY_EAR_LEFT: PathData = [
  ["M", 146, 64],
  ["C", 139, 50, 133, 27, 136, 7],
  ["C", 136.75, 4.5, 139.4, 3.5, 142.4, 3.5],
  ["C", 150.5, 3.5, 157, 12, 158, 23],
  ["C", 159, 34, 157.6, 50, 157, 64],
  ["Z"],
];
export const BUNNY_EAR_RIGHT: PathData = mirrorX(BUNNY_EAR_LEFT, BUNNY_AXIS);

/** Left inner ear: from (147, 56) up through (141, 14) to its tip (144, 12), down to (152, 57). */
export const BUNNY_INNER_EAR_LEFT: PathData = [
  ["M", 147, 56],
  ["C", 143, 44, 139.6, 27, 141, 14],
  ["C", 141.3, 12.6, 142.6, 12, 144, 12],
  ["C", 148.5, 12, 151.8, 24, 152.6, 36],
  ["C", 153.1, 44, 152.6, 51, 152, 57],
  ["Z"],
];
export const BUNNY_INNER_EAR_RIGHT: PathData = mirrorX(BUNNY_INNER_EAR_LEFT, BUNNY_AXIS);

/**
 * Left lop ear: hangs from the crown at (140, 62), out over the cheek to (112, 98), down to its
 * rounded end at (124, 122.3) and back up its inner edge through (140, 88), just clear of the eye.
 */
export const BUNNY_LOP_EAR_LEFT: PathData = [
  ["M", 140, 62],
  ["C", 125, 61, 112, 78, 112, 98],
  ["C", 112, 111, 116, 122.3, 124, 122.3],
  ["C", 132, 122.3, 137, 113, 138.6, 102],
  ["C", 139.3, 97, 140, 92.5, 140, 88],
  ["C", 140, 80, 144, 71, 147, 64],
  ["C", 145.5, 62.5, 143, 62, 140, 62],
  ["Z"],
];
export const BUNNY_LOP_EAR_RIGHT: PathData = mirrorX(BUNNY_LOP_EAR_LEFT, BUNNY_AXIS);

/** The pink stripe down the middle of the left lop ear; the right one is its mirror image. */
export const BUNNY_LOP_STRIPE_LEFT: PathData = [["M", 134, 70], ["C", 124, 74, 118, 88, 119, 104]];
export const BUNNY_LOP_STRIPE_RIGHT: PathData = mirrorX(BUNNY_LOP_STRIPE_LEFT, BUNNY_AXIS);

/**
 * Round seated body: a straight neck edge (142, 118)–(198, 118) under the chin, widest (x 112–228)
 * at y 200, a flat bottom at y 252 from x 126 to 214.
 */
export const BUNNY_BODY: PathData = [
  ["M", 142, 118],
  ["L", 198, 118],
  ["C", 214, 134, 228, 168, 228, 200],
  ["C", 228, 230, 225, 252, 214, 252],
  ["L", 126, 252],
  ["C", 115, 252, 112, 230, 112, 200],
  ["C", 112, 168, 126, 134, 142, 118],
  ["Z"],
];

/**
 * Chest bib: a scalloped top edge from (152, 122) to (188, 122) through (161, 124), (170, 125)
 * and (179, 124), each scallop dipping to y 127.5 (outer) or 129.3 (inner) halfway, then
 * rounded down to (170, 172).
 */
export const BUNNY_BIB: PathData = [
  ["M", 152, 122],
  ["Q", 156.5, 132, 161, 124],
  ["Q", 165.5, 134.1, 170, 125],
  ["Q", 174.5, 134.1, 179, 124],
  ["Q", 183.5, 132, 188, 122],
  ["C", 190, 146, 182, 172, 170, 172],
  ["C", 158, 172, 150, 146, 152, 122],
  ["Z"],
];

/** The Dutch pattern's dark lower body: below a curve dipping to y 205 at the middle. */
export const BUNNY_DUTCH_BODY: PathData = [
  ["M", 100, 196],
  ["Q", 170, 214, 240, 196],
  ["L", 240, 260],
  ["L", 100, 260],
  ["Z"],
];

/**
 * The Dutch pattern's dark left side of the head, leaving a light blaze down the middle: its
 * inner edge runs from (162, 40) down to (160, 76), then curves past the eye to (140, 132).
 */
export const BUNNY_DUTCH_HEAD_LEFT: PathData = [
  ["M", 110, 40],
  ["L", 162, 40],
  ["L", 160, 76],
  ["Q", 156, 104, 140, 132],
  ["L", 110, 132],
  ["Z"],
];
export const BUNNY_DUTCH_HEAD_RIGHT: PathData = mirrorX(BUNNY_DUTCH_HEAD_LEFT, BUNNY_AXIS);

/** Small rounded nose: a domed top edge from (165, 102) to (175, 102), point at (170, 107.5). */
export const BUNNY_NOSE: PathData = [
  ["M", 165, 102],
  ["Q", 170, 99, 175, 102],
  ["Q", 174.6, 105.4, 170, 107.5],
  ["Q", 165.4, 105.4, 165, 102],
  ["Z"],
];

/** The head's sheen across the crown. */
export const BUNNY_HIGHLIGHT: PathData = [["M", 140, 66], ["Q", 158, 56, 182, 58]];

/** Three whiskers on the left; the right ones are their mirror images. */
const WHISKERS_LEFT: PathData = [
  ["M", 150, 108],
  ["L", 132, 104],
  ["M", 150, 112],
  ["L", 131, 113],
  ["M", 151, 116],
  ["L", 134, 121],
];
export const BUNNY_WHISKERS: PathData = [...WHISKERS_LEFT, ...mirrorX(WHISKERS_LEFT, BUNNY_AXIS)];

/** The cotton tail: four overlapping puffs (centre x, centre y, radius). */
export const BUNNY_TAIL = [
  { cx: 236, cy: 232, r: 9 },
  { cx: 228, cy: 240, r: 9 },
  { cx: 240, cy: 241, r: 8 },
  { cx: 233, cy: 228, r: 7 },
] as const;

export const BUNNY_EYES = [
  { x: 152, y: 92 },
  { x: 188, y: 92 },
] as const;
export const BUNNY_EYE_R = 8;

/** Centres of the two cheek blushes, and their height. */
export const BUNNY_CHEEKS = { x: [140, 200], y: 108 } as const;

export const BUNNY_NECK: Point = { x: 170, y: 128 };

/** Muzzle patch: an ellipse under the nose. */
export const BUNNY_MUZZLE = { cx: 170, cy: 112, rx: 20, ry: 12 } as const;

/** Hind feet (radii 19 × 8), each with two toe lines toward the middle of the body. */
export const BUNNY_FEET = [
  { x: 124, y: 248, toes: [130, 135] },
  { x: 216, y: 248, toes: [206, 211] },
] as const;
export const BUNNY_FOOT_RX = 19;
export const BUNNY_FOOT_RY = 8;

/** Ear pivots, by ear style. */
export const BUNNY_EAR_PIVOTS = {
  upright: { left: { x: 152, y: 62 }, right: { x: 188, y: 62 } },
  lop: { left: { x: 138, y: 66 }, right: { x: 202, y: 66 } },
} as const;
