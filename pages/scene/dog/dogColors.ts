// The dog's derived colours: everything but the fur and iris comes from its coat record.
//
// Very dark fur (the black lab) cannot be shaded darker, so each shade it needs is a lighter
// tone of the fur or a fixed near-black instead; the other coats darken their own colours.
// The pet sits on whatever the desktop shows, so each colour that reaches the silhouette and
// could melt into a light or a dark desktop gets a fine rim of its own shade.
import type { FigureColors } from "../figure/figure";
import { dogCoatFor, type DogCoat } from "../../model/catalogue";
import { darken, lighten, luminance, outlineColor, rimColor } from "../../model/color";

/** Fur darker than this takes the dark variants of every shade. */
const DARK_FUR = 0.2;
/** A paw lighter than this is outlined in a darker shade of itself. */
const LIGHT_PAW = 0.6;

/** Rim colours of the parts that make up the silhouette; absent where a part needs none. */
export interface DogRims {
  /** Body, head, cheek tufts and tail. */
  fur?: string;
  /** The ears (the floppy ears' gradient runs through the coat's ear colour). */
  ear?: string;
  /** The light fur on the silhouette: the golden's tail feather, the corgi's tail tip. */
  light?: string;
  /** The hind feet, which stand out below the body. */
  paw?: string;
}

export interface DogPalette {
  coat: DogCoat;
  fur: string;
  iris: string;
  dark: boolean;
  /** Chest bib, muzzle, tail feather. */
  light: string;
  /** Forepaws and hind feet. */
  paw: string;
  pawEdge: string;
  /** The forelegs' edge colour; the dog draws its legs with no edge, so it shows nowhere. */
  outline: string;
  brow: string;
  /** Neck and chin shadows, floppy-ear shadows. */
  deep: string;
  haunch: string;
  /** Lower end of the body and leg gradients. */
  bodyBottom: string;
  earLight: string;
  earDark: string;
  mouthLine: string;
  eyeLine: string;
  eyeRing: string;
  browLine: string;
  whiskerDots: string;
  toeLines: string;
  nose: string;
  cheek: string;
  rims: DogRims;
}

export function dogPalette(colors: FigureColors): DogPalette {
  const coat = dogCoatFor(colors.coatId);
  const fur = colors.fur;
  const dark = luminance(fur) < DARK_FUR;
  const light = dark ? lighten(fur, 0.12) : coat.light;
  const paw = coat.socks || coat.id === "golden" ? coat.light : fur;
  const pawEdge = luminance(paw) > LIGHT_PAW ? darken(paw, 0.16) : dark ? lighten(fur, 0.26) : darken(fur, 0.18);
  const lightOnEdge = coat.feather || coat.id === "corgi";
  return {
    coat,
    fur,
    iris: colors.eye,
    dark,
    light,
    paw,
    pawEdge,
    outline: outlineColor(fur),
    brow: dark ? lighten(fur, 0.1) : darken(fur, 0.12),
    deep: dark ? "#0d0b0a" : darken(fur, 0.22),
    haunch: dark ? lighten(fur, 0.05) : darken(fur, 0.07),
    bodyBottom: dark ? lighten(fur, 0.04) : darken(fur, 0.06),
    earLight: lighten(coat.ear, dark ? 0.1 : 0.12),
    earDark: dark ? "#0e0c0b" : darken(coat.ear, 0.2),
    mouthLine: dark ? "#6d625d" : "#3b2a22",
    eyeLine: dark ? "#8a7f7a" : "#3b2a22",
    eyeRing: dark ? "#3d3532" : darken(fur, 0.32),
    browLine: dark ? "#4a413d" : darken(fur, 0.24),
    whiskerDots: dark ? "#5a504b" : darken(light, 0.3),
    toeLines: dark ? "#5a504b" : darken(paw, 0.25),
    nose: dark ? "#0f0c0b" : "#2b201c",
    cheek: dark ? "#5d3b3b" : "#f2a08f",
    rims: {
      fur: rimColor(fur),
      ear: rimColor(coat.ear),
      light: lightOnEdge ? rimColor(light) : undefined,
      paw: rimColor(paw),
    },
  };
}
