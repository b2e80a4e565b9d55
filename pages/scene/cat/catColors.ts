// The cat's derived colours: everything but the fur and iris comes from its coat record.
//
// The pet sits on whatever the desktop shows, light or dark, so each fur colour that could
// melt into one of them gets a fine rim of its own shade, and every line drawn on the fur
// (eye lines, whiskers) is chosen against the fur actually under it: a coat's patches put
// black, orange and white fur under the two eyes of one face.
import type { FigureColors } from "../figure/figure";
import { catCoatFor, type CatCoat } from "../../model/catalogue";
import { lighten, luminance, outlineColor, rimColor, standOut } from "../../model/color";
import { CAT_EYES, CAT_FACE_DROP, CAT_SPOTS } from "./catShapes";

/** A patch's place on the cat (the tail's colour is drawn by the tail itself). */
export type CatSpotId = keyof typeof CAT_SPOTS;

/**
 * One stroke of the rim round the cat's silhouette: its colour, and the patch it is confined to
 * (none: the whole outline). Later strokes lie over earlier ones, as the patches do.
 */
export interface RimStroke {
  color: string;
  spot?: CatSpotId;
}

/** The colours one eye is drawn with, chosen against the fur around it. */
export interface CatEyeColors {
  /** The closed eye lines: squeeze, yawn and happy. */
  line: string;
  /** The content and sleep arcs, in the iris colour wherever that reads. */
  arc: string;
  /** The squint's lid line. */
  lidLine: string;
  /** The drowsy lid: the fur the eye sits in. */
  lid: string;
  /** The dark ring round the iris on lighter fur; none on dark fur, where it would not show. */
  ring: string | undefined;
}

export interface CatPalette {
  coat: CatCoat;
  fur: string;
  iris: string;
  /** Very dark fur hides the inner ears and greys the mouth line. */
  dark: boolean;
  outline: string;
  paw: string;
  pawEdge: string | undefined;
  tail: string;
  whisker: string;
  mouthLine: string;
  /** Left eye, then right eye. */
  eyes: readonly [CatEyeColors, CatEyeColors];
  /** The rim round the silhouette of the body and of the head with its ears. */
  rims: { body: readonly RimStroke[]; head: readonly RimStroke[] };
  /** The tail's rim, from the tail's own colour (a patch may colour it). */
  tailRim: string | undefined;
}

/** Least luminance difference between an eye line and the fur under it. */
const EYE_LINE_CONTRAST = 0.3;
/** Least luminance difference between the whiskers and the fur; they are fine and faint. */
const WHISKER_CONTRAST = 0.25;

/** The near-black of eye lines on light fur. */
const INK = "#2a2a2a";

/** The fur at a point of the head: the topmost head patch there (coat order), else the fur. */
function headFurAt(coat: CatCoat, fur: string, x: number, y: number): string {
  let at = fur;
  for (const p of coat.patches) {
    if (p.spot !== "headL" && p.spot !== "headR") continue;
    const s = CAT_SPOTS[p.spot];
    if (((x - s.cx) / s.rx) ** 2 + ((y - s.cy) / s.ry) ** 2 < 1) at = p.color;
  }
  return at;
}

/**
 * The rim strokes of one outline: the fur's own rim, then, where a patch meets the outline, the
 * patch's rim, or the patch's own colour where it needs none but the fur's rim would otherwise
 * ring it (so a black patch on white fur gets a grey of its own, an orange one none).
 */
function rimStrokes(fur: string, coat: CatCoat, spots: readonly CatSpotId[]): RimStroke[] {
  const furRim = rimColor(fur);
  const strokes: RimStroke[] = furRim ? [{ color: furRim }] : [];
  for (const { spot, color: patch } of coat.patches) {
    if (spot === "tail" || !spots.includes(spot)) continue;
    const color = rimColor(patch) ?? (strokes.length > 0 ? patch : undefined);
    if (color) strokes.push({ color, spot });
  }
  return strokes;
}

/** Half the width of the widest eye line (the content and sleep arcs). */
const EYE_LINE_HALF = 13;

/**
 * Every fur an eye's lines may lie on: across the eye's width, where the face sits awake and
 * where it has sunk to in sleep (the patches stay put while the face moves).
 */
function fursUnderEye(coat: CatCoat, fur: string, cx: number, cy: number): string[] {
  const furs = new Set<string>();
  for (const dy of [0, CAT_FACE_DROP]) {
    for (const dx of [-EYE_LINE_HALF, 0, EYE_LINE_HALF]) furs.add(headFurAt(coat, fur, cx + dx, cy + dy));
  }
  return [...furs];
}

/**
 * One eye's colours. The lines follow the familiar rule (iris-coloured on dark fur, near-black
 * on light), read from the fur the eye sits in rather than the coat's main fur, and are then
 * shaded until they stand out from every fur they may lie on.
 */
function eyeColors(coat: CatCoat, fur: string, iris: string, cx: number, cy: number): CatEyeColors {
  const under = fursUnderEye(coat, fur, cx, cy);
  const local = headFurAt(coat, fur, cx, cy);
  const localDark = luminance(local) < 0.3;
  const readable = (c: string) => standOut(c, under, EYE_LINE_CONTRAST);
  return {
    line: readable(localDark ? iris : INK),
    arc: readable(iris),
    lidLine: readable(localDark ? lighten(local, 0.25) : INK),
    lid: local,
    ring: luminance(fur) > 0.3 ? "#3a2614" : undefined,
  };
}

export function catPalette(colors: FigureColors): CatPalette {
  const coat = catCoatFor(colors.coatId);
  const fur = colors.fur;
  const iris = colors.eye;
  const furLuma = luminance(fur);
  const dark = furLuma < 0.2;
  const paw =
    coat.white === "socks" && coat.whiteColor ? coat.whiteColor : furLuma > 0.45 ? lighten(fur, 0.45) : fur;
  const tail = coat.patches.find((p) => p.spot === "tail")?.color ?? fur;
  const [left, right] = CAT_EYES;
  return {
    coat,
    fur,
    iris,
    dark,
    outline: outlineColor(fur),
    paw,
    pawEdge: luminance(paw) > 0.6 ? "#bdb7ad" : undefined,
    tail,
    whisker: standOut(furLuma > 0.55 ? "#8d8d8d" : "#a9a9a9", [fur], WHISKER_CONTRAST),
    mouthLine: dark ? "#8a8a8a" : "#3a2b26",
    eyes: [eyeColors(coat, fur, iris, left.x, left.y), eyeColors(coat, fur, iris, right.x, right.y)],
    rims: { body: rimStrokes(fur, coat, ["bodyL", "back"]), head: rimStrokes(fur, coat, ["headL", "headR"]) },
    tailRim: rimColor(tail),
  };
}
