// The float of a popup: it pops up just above its point, grows, then rises by about three of
// its own heights while drifting sideways, shrinking, tilting and fading, once, holding its
// last frame until the engine removes it.
//
// Computed here for any moment of the float and written by script on the page's frame clock
// (popupWriter.ts), not started as a web animation: the web view keeps about ten kilobytes
// for every web animation ever started and never gives them back, and a style-sheet animation
// would render every display frame.
import type { PopupKind } from "../../engine/popups";
import { cubicBezierEase } from "../../model/path";

/** Play time of each kind's float, ms: as long as the engine keeps the popup. */
export const POP_MS: Record<PopupKind, number> = { key: 950, spark: 700 };

/** Every step of the float eases with this curve. */
export const popEase = (x: number): number => cubicBezierEase(0.2, 0.8, 0.3, 1, x);

/** Where the grown popup is, as a fraction of the float. */
const GROWN_AT = 0.15;

/**
 * A popup at one moment of its float. Its transform is translate(x% of its width + drift,
 * y% of its height), then scale, then rotate (degrees) about its centre.
 */
export interface PopFrame {
  opacity: number;
  /** Sideways shift: a share of the popup's own width (-0.5 centres it) plus `drift` units. */
  xShare: number;
  drift: number;
  /** Upward shift as a share of the popup's own height (negative is up). */
  yShare: number;
  scale: number;
  rotate: number;
}

/** The float of a popup of `kind` drifting `drift` units, `elapsedMs` after it appeared. */
export function popFrame(kind: PopupKind, drift: number, elapsedMs: number, out: PopFrame = blankFrame()): PopFrame {
  const p = Math.min(1, Math.max(0, elapsedMs / POP_MS[kind]));
  out.xShare = -0.5;
  if (p < GROWN_AT) {
    const q = popEase(p / GROWN_AT);
    out.opacity = q;
    out.drift = 0;
    out.yShare = -0.3 - 0.5 * q;
    out.scale = 0.5 + 0.65 * q;
    out.rotate = 0;
  } else {
    const q = popEase((p - GROWN_AT) / (1 - GROWN_AT));
    out.opacity = 1 - q;
    out.drift = drift * q;
    out.yShare = -0.8 - 2.4 * q;
    out.scale = 1.15 - 0.25 * q;
    out.rotate = 0.6 * drift * q;
  }
  return out;
}

export function blankFrame(): PopFrame {
  return { opacity: 0, xShare: -0.5, drift: 0, yShare: -0.3, scale: 0.5, rotate: 0 };
}

/** The largest a popup grows during its float, and how far up and down its centre goes, in its own heights. */
const MOST_SCALE = 1.15;
const HIGHEST_CENTRE = -2.7;
const LOWEST_CENTRE = 0.2;

/**
 * The box a popup at (`x`, `y`) of `width` × `height` units covers over its whole float,
 * whatever its turn, in scene units: what must stay shown while it flies. Pure.
 */
export function popupFlight(
  x: number,
  y: number,
  width: number,
  height: number,
  drift: number,
): { left: number; top: number; right: number; bottom: number } {
  // However it is turned, a box's corners stay within half its width plus half its height of
  // its centre along either axis.
  const reach = (MOST_SCALE * (width + height)) / 2;
  return {
    left: x - Math.abs(drift) - reach,
    right: x + Math.abs(drift) + reach,
    top: y + HIGHEST_CENTRE * height - reach,
    bottom: y + LOWEST_CENTRE * height + reach,
  };
}
