// The cat's outlines, in its own drawing space (scaled by 0.87 about the seat in the scene).
// Left-side parts are drawn once and mirrored about the face's centre line, x = 170.
import { mirrorX, type PathData } from "../../model/path";

export const CAT_AXIS = 170;

/**
 * Wide rounded head: crown at (170, 31), sides at x 116/224 by y 66, a pointed cheek tuft each
 * side (tips (109, 95) and (231, 95)) and a soft chin between x 129 and 211 dipping to y 122.
 */
export const CAT_HEAD: PathData = [
  ["M", 170, 31],
  ["C", 199, 31, 220, 45, 224, 66],
  ["C", 226, 76.5, 227, 87, 231, 95],
  ["C", 224, 100, 217, 110, 211, 116],
  ["C", 204, 123, 186, 122, 170, 122],
  ["C", 154, 122, 136, 123, 129, 116],
  ["C", 123, 110, 116, 100, 109, 95],
  ["C", 113, 87, 114, 76.5, 116, 66],
  ["C", 120, 45, 141, 31, 170, 31],
  ["Z"],
];

/**
 * Left ear: outer edge up from (117, 66), a rounded tip near (127.5, 25), inner edge down to
 * (157, 38); its base ((160, 74), (132, 82)) is tucked under the head, which is drawn over it.
 */
export const CAT_EAR_LEFT: PathData = [
  ["M", 132, 82],
  ["L", 117, 66],
  ["C", 116, 52, 119, 38, 123.5, 29.5],
  ["C", 125.5, 25.5, 129.5, 23.5, 133, 26],
  ["C", 141, 31.7, 151, 33, 157, 38],
  ["L", 160, 74],
  ["Z"],
];
export const CAT_EAR_RIGHT: PathData = mirrorX(CAT_EAR_LEFT, CAT_AXIS);

/** Pink inner ear near the tip, through (126, 31), (135, 30), (141, 33) and (122, 46). */
export const CAT_INNER_EAR_LEFT: PathData = [
  ["M", 122, 46],
  ["C", 121.5, 40, 123, 34, 126, 31],
  ["C", 128.5, 29, 132, 29.4, 135, 30],
  ["C", 137.2, 30.5, 139.4, 31.6, 141, 33],
  ["C", 134, 36.5, 127, 40.5, 122, 46],
  ["Z"],
];
export const CAT_INNER_EAR_RIGHT: PathData = mirrorX(CAT_INNER_EAR_LEFT, CAT_AXIS);

/** Pear-shaped body: neck at y ~100 (x 142–198), widest at y 196 (x 108–232), flat at y 250. */
export const CAT_BODY: PathData = [
  ["M", 142, 100],
  ["C", 156, 97, 184, 97, 198, 100],
  ["C", 214, 118, 232, 160, 232, 196],
  ["C", 232, 226, 229, 250, 220, 250],
  ["L", 120, 250],
  ["C", 111, 250, 108, 226, 108, 196],
  ["C", 108, 160, 126, 118, 142, 100],
  ["Z"],
];

// Both tail shapes are a move and three cubic segments, so one morphs into the other.

/** Awake: out from the body side, up to (271, 189), curling over to (301, 170), hooking down. */
export const CAT_TAIL_AWAKE: PathData = [
  ["M", 228, 206],
  ["C", 244, 206, 260, 200, 271, 189],
  ["C", 273, 174, 291, 154, 301, 170],
  ["C", 306, 178, 298, 190, 290, 191],
];

/** Asleep: down around the hip to (257, 247), under to (237, 254), tucked up to (240, 246). */
export const CAT_TAIL_ASLEEP: PathData = [
  ["M", 228, 210],
  ["C", 250, 214, 262, 232, 257, 247],
  ["C", 254, 255, 244, 257, 237, 254],
  ["C", 232, 252, 234, 247, 240, 246],
];

export const CAT_EYES = [
  { x: 149, y: 74 },
  { x: 191, y: 74 },
] as const;

export const CAT_NECK = { x: 170, y: 116 } as const;

/** How far the face (eyes, nose, mouth, whiskers) sinks inside the head at full sleep. */
export const CAT_FACE_DROP = 20;

export const CAT_FEET = [
  { x: 128, y: 247 },
  { x: 212, y: 247 },
] as const;

/** Patch spots: ellipses clipped to the head (with ears) or to the body. */
export const CAT_SPOTS = {
  headL: { cx: 142, cy: 54, rx: 32, ry: 34, on: "head" },
  headR: { cx: 198, cy: 52, rx: 32, ry: 36, on: "head" },
  bodyL: { cx: 116, cy: 190, rx: 24, ry: 46, on: "body" },
  back: { cx: 218, cy: 132, rx: 20, ry: 30, on: "body" },
} as const;

/** Ear squash points and pivots. */
export const CAT_EAR_JOINTS = {
  left: { squash: { x: 146, y: 58 }, pivot: { x: 146, y: 56 } },
  right: { squash: { x: 194, y: 58 }, pivot: { x: 194, y: 56 } },
} as const;
