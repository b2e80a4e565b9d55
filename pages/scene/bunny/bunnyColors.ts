// The bunny's derived colours: everything but the fur and iris comes from its coat record.
//
// The pet sits on whatever the desktop shows, light or dark. Fur that could melt into one of
// them gets a fine rim of its own shade round the silhouette, as the cat's does: Snow, Dutch and
// Lop fur, light feet and cream or white cotton tails on a white desktop, the Dutch pattern's
// near-black on a dark one.
import type { FigureColors } from "../figure/figure";
import { bunnyCoatFor, type BunnyCoat } from "../../model/catalogue";
import { darken, lighten, luminance, rimColor } from "../../model/color";

export interface BunnyPalette {
  coat: BunnyCoat;
  fur: string;
  iris: string;
  /** Dim fur takes only a faint sheen on the head. */
  dim: boolean;
  /** Foreleg edges, forepaw outline, hind-foot toe lines. */
  edge: string;
  /** Forepaws and hind feet. */
  paw: string;
  /** Eye arcs and mouth. */
  line: string;
  /** Eye arcs: light on a Dutch coat, whose eyes sit in its dark patches. */
  eyeLine: string;
  /** Ears and eyelids. */
  ear: string;
  tail: string;
  whisker: string;
  /** Opacity of the sheen across the crown. */
  highlight: number;
  /** The muzzle patch's opacity: none where the Dutch blaze already lightens the face. */
  muzzle: number;
  /**
   * Rims round the silhouette (none where the colour shows on both desktops): the fur's, the
   * ears', the tail's and, for a Dutch coat, the pattern's, confined to its dark regions.
   */
  rims: { fur?: string; ear?: string; tail?: string; paw?: string; dutch?: string };
}

/** Fur this dark gets only a faint sheen; a bright one would look like a bald patch. */
const DIM_FUR = 0.25;
/** Fur this light takes a lighter shade of edge, which would otherwise look drawn in pencil. */
const LIGHT_FUR = 0.8;
/** Fur this light takes grey whiskers; darker fur a light shade of its own. */
const WHISKER_LIGHT_FUR = 0.6;

/** Eye arcs on the Dutch coat's dark patches. */
const DUTCH_EYE_LINE = "#d8cfcf";
const LIGHT_FUR_WHISKER = "#b9aea6";

export function bunnyPalette(colors: FigureColors): BunnyPalette {
  const coat = bunnyCoatFor(colors.coatId);
  const fur = colors.fur;
  const furLuma = luminance(fur);
  const line = darken(fur, 0.55);
  const ear = coat.dutch ?? fur;
  const tail = coat.dutch ?? coat.light;
  const dim = furLuma < DIM_FUR;
  const paw = lighten(fur, 0.35);
  return {
    coat,
    fur,
    iris: colors.eye,
    dim,
    edge: darken(fur, furLuma > LIGHT_FUR ? 0.12 : 0.18),
    paw,
    line,
    eyeLine: coat.dutch ? DUTCH_EYE_LINE : line,
    ear,
    tail,
    whisker: furLuma > WHISKER_LIGHT_FUR ? LIGHT_FUR_WHISKER : lighten(fur, 0.5),
    highlight: dim ? 0.06 : 0.3,
    muzzle: coat.dutch ? 0 : 0.9,
    rims: {
      fur: rimColor(fur),
      ear: rimColor(ear),
      tail: rimColor(tail),
      paw: rimColor(paw),
      dutch: coat.dutch ? rimColor(coat.dutch) : undefined,
    },
  };
}
