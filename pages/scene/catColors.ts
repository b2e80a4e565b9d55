// The cat's derived colours: everything but the fur and iris comes from its coat record.
import { catCoatFor, type CatCoat } from "./catalogue";
import { lighten, luminance, outlineColor } from "./color";
import type { FigureColors } from "./figure";

export interface CatPalette {
  coat: CatCoat;
  fur: string;
  iris: string;
  furLuma: number;
  /** Very dark fur hides the inner ears and greys the mouth line. */
  dark: boolean;
  outline: string;
  paw: string;
  pawEdge: string | undefined;
  tail: string;
  whisker: string;
  mouthLine: string;
  /** The squint's lid line. */
  lidLine: string;
  /** A fine edge for very light fur, which would otherwise vanish against a light window. */
  edge: string | undefined;
}

/** Fur lighter than this gets a fine edge around head, ears, body and tail. */
export const EDGE_LUMA = 0.7;

export function catPalette(colors: FigureColors): CatPalette {
  const coat = catCoatFor(colors.coatId);
  const fur = colors.fur;
  const furLuma = luminance(fur);
  const dark = furLuma < 0.2;
  const paw =
    coat.white === "socks" && coat.whiteColor ? coat.whiteColor : furLuma > 0.45 ? lighten(fur, 0.45) : fur;
  return {
    coat,
    fur,
    iris: colors.eye,
    furLuma,
    dark,
    outline: outlineColor(fur),
    paw,
    pawEdge: luminance(paw) > 0.6 ? "#bdb7ad" : undefined,
    tail: coat.patches.find((p) => p.spot === "tail")?.color ?? fur,
    whisker: furLuma > 0.55 ? "#8d8d8d" : "#a9a9a9",
    mouthLine: dark ? "#8a8a8a" : "#3a2b26",
    lidLine: furLuma < 0.3 ? lighten(fur, 0.25) : "#2a2a2a",
    edge: furLuma > EDGE_LUMA ? outlineColor(fur) : undefined,
  };
}
