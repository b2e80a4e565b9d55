// The dog's outlines and anchor points, in scene units (the dog is drawn unscaled).
// Left-side parts are drawn once and mirrored about the face's centre line, x = 170.
import { mirrorX, type PathData } from "../../model/path";

export const DOG_AXIS = 170;

export const DOG_EYES = [
  { x: 152, y: 74 },
  { x: 188, y: 74 },
] as const;
export const DOG_EYE_R = 8.2;

/** Centres of the two cheek blushes, and their height. */
export const DOG_CHEEKS = { x: [138, 202], y: 100 } as const;

/** The head turns and sinks about the top of the neck. */
export const DOG_NECK = { x: 170, y: 122 } as const;

/**
 * Rounded head: crown at (170, 30), sides at x 124/216 by y 74, jowls at (134, 110) and
 * (206, 110), a soft chin at (170, 126).
 */
export const DOG_HEAD: PathData = [
  ["M", 170, 30],
  ["C", 196, 30, 216, 49, 216, 74],
  ["C", 216, 90, 213.5, 101, 206, 110],
  ["C", 197, 120.5, 185, 126, 170, 126],
  ["C", 155, 126, 143, 120.5, 134, 110],
  ["C", 126.5, 101, 124, 90, 124, 74],
  ["C", 124, 49, 144, 30, 170, 30],
  ["Z"],
];

/**
 * Light muzzle: a top edge from (150, 88) to (190, 88) that rises in two soft lobes either side
 * of a dip at (170, 80) under the nose, sides rounding down to a bottom edge (156, 118)–(184, 118).
 */
export const DOG_MUZZLE: PathData = [
  ["M", 150, 88],
  ["C", 151, 82, 156, 78.5, 161.5, 78.5],
  ["C", 165.5, 78.5, 168, 80, 170, 80],
  ["C", 172, 80, 174.5, 78.5, 178.5, 78.5],
  ["C", 184, 78.5, 189, 82, 190, 88],
  ["C", 191.5, 98, 190, 111, 184, 118],
  ["Q", 170, 121.5, 156, 118],
  ["C", 150, 111, 148.5, 98, 150, 88],
  ["Z"],
];

/** The soft shadow under the muzzle's bottom edge, sagging to about y 123. */
export const DOG_CHIN_SHADOW: PathData = [
  ["M", 156, 118],
  ["Q", 170, 121.5, 184, 118],
  ["Q", 170, 128, 156, 118],
  ["Z"],
];

/** Rounded triangular nose, x 157–183, flat-topped at y 84, its point at (170, 103). */
export const DOG_NOSE: PathData = [
  ["M", 164, 84],
  ["C", 168, 83.6, 172, 83.6, 176, 84],
  ["C", 181, 84.4, 183.6, 87, 183, 90.5],
  ["C", 182, 95.5, 175, 100.5, 170, 103],
  ["C", 165, 100.5, 158, 95.5, 157, 90.5],
  ["C", 156.4, 87, 159, 84.4, 164, 84],
  ["Z"],
];

/** Light stripe down the forehead: 12 wide at the crown, 24 at y 84, rounded off at y 88. */
export const DOG_BLAZE: PathData = [
  ["M", 164, 30],
  ["L", 176, 30],
  ["C", 176.5, 50, 179, 70, 182, 84],
  ["C", 182.5, 87, 176.5, 88.4, 170, 88.4],
  ["C", 163.5, 88.4, 157.5, 87, 158, 84],
  ["C", 161, 70, 163.5, 50, 164, 30],
  ["Z"],
];

/**
 * Left floppy ear: from the crown at (150, 36)–(152, 40) out through (110, 52) to its widest
 * near (102.5, 86), down through (106, 108) to its lowest near (118, 117.6), and back up the
 * inner edge through (127, 113) and (136, 72), which the head covers.
 */
export const DOG_FLOPPY_EAR_LEFT: PathData = [
  ["M", 150, 36],
  ["C", 137, 34.5, 119, 40.5, 110, 52],
  ["C", 104.5, 59, 102.5, 73, 102.5, 86],
  ["C", 102.5, 96, 103.8, 102.5, 106, 108],
  ["C", 108.4, 114, 112.6, 117.6, 118, 117.6],
  ["C", 121.8, 117.6, 124.8, 115.8, 127, 113],
  ["C", 131.5, 102, 134, 86, 136, 72],
  ["C", 138, 58, 144, 46, 152, 40],
  ["Z"],
];
export const DOG_FLOPPY_EAR_RIGHT: PathData = mirrorX(DOG_FLOPPY_EAR_LEFT, DOG_AXIS);

/**
 * The crescent where the left ear folds over at its root, from (152, 37) along the ear's top to
 * (117, 47), back along the fold line through (125, 45) and (133, 48) to (139, 55).
 */
export const DOG_EAR_FOLD_LEFT: PathData = [
  ["M", 152, 37],
  ["C", 139, 35.6, 125, 39.6, 117, 47],
  ["C", 125, 45, 133, 48, 139, 55],
  ["C", 143, 49.5, 147.5, 42.5, 152, 37],
  ["Z"],
];
export const DOG_EAR_FOLD_RIGHT: PathData = mirrorX(DOG_EAR_FOLD_LEFT, DOG_AXIS);
export const DOG_FOLD_LINE_LEFT: PathData = [
  ["M", 117, 47],
  ["C", 125, 45, 133, 48, 139, 55],
];
export const DOG_FOLD_LINE_RIGHT: PathData = mirrorX(DOG_FOLD_LINE_LEFT, DOG_AXIS);

/** Shadow strokes where the floppy ears lie against the sides of the head. */
export const DOG_EAR_SHADOW_LEFT: PathData = [
  ["M", 126, 56],
  ["C", 122, 76, 124, 96, 134, 112],
];
export const DOG_EAR_SHADOW_RIGHT: PathData = mirrorX(DOG_EAR_SHADOW_LEFT, DOG_AXIS);

/** Left perky ear: upright on its base (128, 64)–(160, 46), a rounded tip near (135.25, 5). */
export const DOG_PERKY_EAR_LEFT: PathData = [
  ["M", 128, 64],
  ["C", 125, 46, 127, 24, 131, 11],
  ["C", 132.2, 7, 133.6, 5, 135.25, 5],
  ["C", 137, 5, 138.6, 6.6, 140.5, 10],
  ["C", 148, 22, 155, 33, 160, 46],
  ["Z"],
];
export const DOG_PERKY_EAR_RIGHT: PathData = mirrorX(DOG_PERKY_EAR_LEFT, DOG_AXIS);

/** Left perky inner ear: from (133, 54) up to (134, 15) and down to (151, 45). */
export const DOG_PERKY_INNER_LEFT: PathData = [
  ["M", 133, 54],
  ["C", 131.5, 40, 132, 26, 134, 15],
  ["C", 140, 24, 146, 34, 151, 45],
  ["C", 145, 47, 138.5, 50, 133, 54],
  ["Z"],
];
export const DOG_PERKY_INNER_RIGHT: PathData = mirrorX(DOG_PERKY_INNER_LEFT, DOG_AXIS);

/** Tufts of fur at the base of the left perky ear. */
export const DOG_EAR_FUR_LEFT: PathData = [
  ["M", 140, 48],
  ["L", 136, 40],
  ["M", 144, 46],
  ["L", 141, 37],
];
export const DOG_EAR_FUR_RIGHT: PathData = mirrorX(DOG_EAR_FUR_LEFT, DOG_AXIS);

/**
 * Left cheek tuft: three points of fur fanning out from (127, 96), the outermost at x 120, the
 * lowest at y 111.5; it closes inside the head, so only the points show.
 */
export const DOG_TUFT_LEFT: PathData = [
  ["M", 127, 95],
  ["Q", 123.5, 99.5, 120, 101.5],
  ["Q", 123.2, 102.2, 125, 102.4],
  ["Q", 122.6, 105.4, 120.2, 107],
  ["Q", 123.6, 107.6, 126, 107.4],
  ["Q", 124.4, 110, 122, 111.5],
  ["Q", 128.5, 112, 133.5, 109],
  ["L", 130, 100],
  ["Z"],
];
export const DOG_TUFT_RIGHT: PathData = mirrorX(DOG_TUFT_LEFT, DOG_AXIS);

/**
 * Body: a neck at (140, 112)–(200, 112) arching to y 108 between them, widest (x 110–230) at
 * y 200, a flat bottom at y 250 from x 122 to 218.
 */
export const DOG_BODY: PathData = [
  ["M", 140, 112],
  ["C", 155, 106.67, 185, 106.67, 200, 112],
  ["C", 216, 128, 230, 168, 230, 200],
  ["C", 230, 228, 228, 250, 218, 250],
  ["L", 122, 250],
  ["C", 112, 250, 110, 228, 110, 200],
  ["C", 110, 168, 124, 128, 140, 112],
  ["Z"],
];

/** Chest bib: a tufted zigzag top edge under the collar, rounding down to a point near (170, 164). */
export const DOG_BIB: PathData = [
  ["M", 152, 116],
  ["Q", 155.5, 119, 157, 124],
  ["Q", 158.5, 119.5, 161, 117],
  ["Q", 164, 120, 165, 125],
  ["Q", 167, 120, 170, 118],
  ["Q", 173, 120, 175, 125],
  ["Q", 176, 120, 179, 117],
  ["Q", 181.5, 119.5, 183, 124],
  ["Q", 184.5, 119, 188, 116],
  ["C", 192, 132, 186, 154, 170, 164],
  ["C", 154, 154, 148, 132, 152, 116],
  ["Z"],
];

export const DOG_HAUNCHES = [
  { cx: 120, cy: 220 },
  { cx: 220, cy: 220 },
] as const;
export const DOG_HAUNCH_R = { x: 26, y: 34 } as const;

export const DOG_FEET = [
  { x: 128, y: 247 },
  { x: 212, y: 247 },
] as const;
export const DOG_FOOT_R = { x: 14, y: 8 } as const;

/** The collar's curve: from (136, 119) round the neck through control (170, 137) to (204, 119). */
export const DOG_COLLAR_D = "M136 119Q170 137 204 119";

/**
 * Tail: from its root (216, 230)–(233, 236) behind the body, tapering up to its tip at
 * (265, 189). The upper edge passes (252, 196) and the lower edge (258, 203), where the corgi's
 * light tip begins.
 */
export const DOG_TAIL: PathData = [
  ["M", 216, 230],
  ["C", 230, 224, 243, 210, 252, 196],
  ["C", 255.5, 191, 260, 188.5, 265, 189],
  ["C", 268.6, 190.4, 260, 198, 258, 203],
  ["C", 254, 212, 246, 230, 233, 236],
  ["Q", 222, 237, 216, 230],
  ["Z"],
];

/** The corgi's light tail tip: the tail's own outline from (252, 196) over the tip to (258, 203). */
export const DOG_TAIL_TIP: PathData = [
  ["M", 252, 196],
  ["C", 255.5, 191, 260, 188.5, 265, 189],
  ["C", 268.6, 190.4, 260, 198, 258, 203],
  ["Q", 254.5, 200, 252, 196],
  ["Z"],
];

/**
 * Feathering: a fringe along the tail's underside from (236, 232) up to (262, 192) and
 * (268, 194), coming back down in locks that hang from the tail.
 */
export const DOG_FEATHER: PathData = [
  ["M", 236, 232],
  ["C", 246, 222, 255, 209, 262, 192],
  ["L", 268, 194],
  ["C", 270.5, 197, 272, 201, 272, 205],
  ["C", 270, 204, 267, 204.5, 264.5, 205.5],
  ["C", 267, 209, 268, 213, 267, 216.5],
  ["C", 264.5, 215, 261.5, 215.5, 259, 216.5],
  ["C", 261, 220, 261.5, 223.5, 260, 226.5],
  ["C", 257, 225, 254, 225, 251.5, 226],
  ["C", 252.5, 229.5, 252, 232.5, 250, 235.5],
  ["C", 247, 233.5, 244, 233.5, 241.5, 234],
  ["C", 241.5, 236.5, 240.5, 238.5, 238.5, 240],
  ["C", 237.5, 237, 237, 234.5, 236, 232],
  ["Z"],
];

/** Spots (centre x, centre y, radius x, radius y) for spotted coats, clipped to the body. */
export const DOG_BODY_SPOTS = [
  [128, 150, 7, 6],
  [210, 140, 6, 7],
  [124, 196, 8, 6],
  [216, 184, 7, 8],
  [150, 226, 6, 5],
  [198, 216, 7, 6],
  [182, 160, 4, 4],
] as const;

/** Spots for spotted coats, clipped to the head. */
export const DOG_HEAD_SPOTS = [
  [140, 54, 5, 4],
  [198, 46, 4, 4],
  [208, 96, 5, 4],
  [134, 92, 3, 3],
] as const;

/** Ear pivots per ear style. */
export const DOG_EAR_PIVOTS = {
  floppy: { left: { x: 146, y: 40 }, right: { x: 194, y: 40 } },
  perky: { left: { x: 140, y: 50 }, right: { x: 200, y: 50 } },
} as const;

/** The tag hangs from the collar here and swings about this point. */
export const DOG_TAG_PIVOT = { x: 170, y: 129 } as const;
