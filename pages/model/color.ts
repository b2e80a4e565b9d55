// Colour helpers from which every derived shade of the scene is computed. They accept the two
// colour forms the settings and catalogue use ("#rrggbb" and "rgb(r,g,b)") and always answer in
// the "rgb(r,g,b)" form, so derived shades compare and serialise the same way everywhere.
import { clamp } from "./clamp";

export interface Rgb {
  r: number;
  g: number;
  b: number;
}

const clampChannel = (v: number): number => clamp(v, 0, 255);

// Halves round up. The tiny bias keeps products such as 255 * 0.5 that land a hair below .5
// in binary from rounding the wrong way.
const roundChannel = (v: number): number => clampChannel(Math.round(v + 1e-9));

export function parseColor(color: string): Rgb {
  const text = String(color ?? "").trim();
  if (text.toLowerCase().startsWith("rgb")) {
    const runs = text.match(/\d+/g) ?? [];
    const channel = (i: number): number => clampChannel(Number(runs[i] ?? 0));
    return { r: channel(0), g: channel(1), b: channel(2) };
  }
  const hex = (text.startsWith("#") ? text.slice(1) : text).slice(0, 6).padEnd(6, "0");
  // A character that is not a hex digit reads as 0 rather than poisoning the whole colour.
  const digit = (i: number): number => {
    const d = parseInt(hex.charAt(i), 16);
    return Number.isNaN(d) ? 0 : d;
  };
  let n = 0;
  for (let i = 0; i < 6; i++) n = n * 16 + digit(i);
  return { r: (n >> 16) & 255, g: (n >> 8) & 255, b: n & 255 };
}

export function formatRgb({ r, g, b }: Rgb): string {
  return `rgb(${r},${g},${b})`;
}

export function luminance(color: string): number {
  const { r, g, b } = parseColor(color);
  return (0.299 * r + 0.587 * g + 0.114 * b) / 255;
}

export function lighten(color: string, f: number): string {
  const { r, g, b } = parseColor(color);
  const up = (v: number): number => roundChannel(v + (255 - v) * f);
  return formatRgb({ r: up(r), g: up(g), b: up(b) });
}

export function darken(color: string, f: number): string {
  const { r, g, b } = parseColor(color);
  const down = (v: number): number => roundChannel(v * (1 - f));
  return formatRgb({ r: down(r), g: down(g), b: down(b) });
}

// Very dark fur gets a light grey outline (a darker one would vanish); every other fur a
// 20 % darker edge of its own colour.
export function outlineColor(color: string): string {
  return luminance(color) < 0.2 ? lighten(color, 0.55) : darken(color, 0.2);
}

/**
 * The pet sits on whatever the desktop shows. A shape lighter than `RIM_LIGHT` could melt into
 * a light desktop, one darker than `RIM_DARK` into a dark one; mid tones show on both.
 */
export const RIM_LIGHT = 0.7;
export const RIM_DARK = 0.3;
/**
 * How far a dark shape's rim is lightened: enough to show on a near-black desktop, little
 * enough that the shape still reads as solid there rather than as an outline drawing.
 */
const DARK_RIM_LIGHTEN = 0.3;

/**
 * A fine rim that keeps a shape of this colour apart from a desktop of much the same lightness:
 * a darker shade round light colours, a lighter one round dark colours, none for mid tones.
 */
export function rimColor(color: string): string | undefined {
  const luma = luminance(color);
  if (luma > RIM_LIGHT) return darken(color, 0.2);
  if (luma < RIM_DARK) return lighten(color, DARK_RIM_LIGHTEN);
  return undefined;
}

/**
 * How far apart two colours lie in luminance, 0…1: what tells a line from the fur under it
 * (two hues of equal luminance, such as an amber iris on orange fur, hardly tell apart).
 */
export function contrast(a: string, b: string): number {
  return Math.abs(luminance(a) - luminance(b));
}

/** Shades are tried in steps of this fraction. */
const SHADE_STEP = 0.01;

/**
 * `color` as it is when it stands out by at least `min` from each of `grounds`; otherwise the
 * least darkened or lightened shade of it that does (darker first over mostly light grounds,
 * lighter first over dark ones), so a line keeps its hue where it can. When no shade can, as
 * over both a very dark and a very light ground, the shade that comes closest.
 */
export function standOut(color: string, grounds: readonly string[], min: number): string {
  const worst = (c: string): number => Math.min(...grounds.map((g) => contrast(c, g)));
  if (worst(color) >= min) return color;
  const meanLuma = grounds.reduce((sum, g) => sum + luminance(g), 0) / grounds.length;
  const ways = meanLuma >= 0.5 ? [darken, lighten] : [lighten, darken];
  let best = color;
  let bestWorst = worst(color);
  for (const shade of ways) {
    for (let f = SHADE_STEP; f < 1 + SHADE_STEP / 2; f += SHADE_STEP) {
      const c = shade(color, f);
      const w = worst(c);
      if (w >= min) return c;
      if (w > bestWorst) [best, bestWorst] = [c, w];
    }
  }
  return best;
}
