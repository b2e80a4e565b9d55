// The parts of the pet window that take the pointer: what is drawn (head, body, tail, each
// foreleg, the keyboard and the mouse, and while they show the popups, the sleep marks and the
// pet view's own marks), each as the box it covers on screen with a margin, so that a click on
// the window's empty corners reaches the window beneath. Coarse on purpose: a handful of
// boxes, sent when they have changed, not on every frame. Where a system's input region also
// bounds what the window shows (a Windows window region), nothing drawn falls outside it:
// the popups and sleep marks count with the whole of their flight.
import type { WindowRect } from "../../bridge";
import { SCENE_WIDTH } from "../../model/geometry";
import { popupFlight } from "../../scene/motion/popupFloat";
import { ZZZ_BOX } from "../../scene/motion/sleepMarks";

/** Around each drawn part, in logical pixels: a press at the edge of a paw still lands. */
export const REGION_MARGIN = 4;
/**
 * A region the host has is kept while it holds the new one and is nowhere this many logical
 * pixels larger: breathing and blinking move the parts by a pixel or two, which is not worth
 * a message, while a part that moved off or shrank away is.
 */
export const REGION_SLACK = 6;
/** The most a part's box is widened for how far it moved between two measurements. */
export const REGION_MOTION_LIMIT = 12;
/** The most often the drawing is measured while it moves, ms. */
export const REGION_INTERVAL_MS = 200;
/**
 * How long a part's box counts after it was measured, ms: between two measurements a moving
 * part (a head bobbing as the pet types, a tail swaying) goes where it was a moment ago, so the
 * region holds where each part has been lately, not only the instant it was measured.
 */
export const REGION_MEMORY_MS = 1000;

/**
 * The drawn parts, from the drawing's root: each selector's elements measured together (the
 * head with its rim, the body with its feet and collar), or each element on its own (the
 * forelegs). The tail sways between measurements, by up to a dozen units at its tip (the
 * cat's); its box is widened by that much. Popups and sleep marks come and go over the scene
 * and take no clicks; they are not here.
 */
export const DRAWN_PARTS: readonly { selector: string; each?: true; margin?: number }[] = [
  { selector: ".mb-head" },
  { selector: ".mb-breathe > :not(.mb-head)" },
  { selector: ".mb-tail-place", margin: 14 },
  { selector: ".mb-arms .mb-leg", each: true },
  { selector: ".mb-keyboard" },
  { selector: ".mb-mouse" },
];

export interface Box {
  left: number;
  top: number;
  right: number;
  bottom: number;
}

/** The smallest box around all of `boxes`, or null for none (empty boxes count as none). */
export function union(boxes: Iterable<Box>): Box | null {
  let all: Box | null = null;
  for (const b of boxes) {
    if (!(b.right > b.left && b.bottom > b.top)) continue;
    // Read member by member: a DOMRect's are getters, which spreading would leave behind.
    all = all
      ? { left: Math.min(all.left, b.left), top: Math.min(all.top, b.top), right: Math.max(all.right, b.right), bottom: Math.max(all.bottom, b.bottom) }
      : { left: b.left, top: b.top, right: b.right, bottom: b.bottom };
  }
  return all;
}

/** A drawn part's box on screen and how far around it still counts as the part. */
export interface PartBox {
  box: Box | null;
  margin: number;
}

/** The region for the drawn parts' boxes (window pixels), each widened by its margin. Pure. */
export function regionOf(parts: readonly PartBox[]): WindowRect[] {
  const rects: WindowRect[] = [];
  for (const { box: part, margin } of parts) {
    if (!part || !Number.isFinite(part.left + part.top + part.right + part.bottom)) continue;
    const x = Math.floor(part.left - margin);
    const y = Math.floor(part.top - margin);
    rects.push({ x, y, width: Math.ceil(part.right + margin) - x, height: Math.ceil(part.bottom + margin) - y });
  }
  return rects;
}

/**
 * Whether the region the host has (`sent`) still serves for `next`: the same rectangles, each
 * holding its counterpart and larger than it by no more than `slack` pixels on any side. Pure.
 */
export function regionServes(sent: readonly WindowRect[] | null, next: readonly WindowRect[], slack = REGION_SLACK): boolean {
  if (!sent || sent.length !== next.length) return false;
  return sent.every((r, i) => {
    const n = next[i]!;
    const grown = [n.x - r.x, n.y - r.y, r.x + r.width - (n.x + n.width), r.y + r.height - (n.y + n.height)];
    return grown.every((d) => d >= 0 && d <= slack);
  });
}

/** Marks of the pet view over the scene, measured while they show. */
export const MARKS = ".mb-lock-mark.is-flashing, .mb-lock-mark.is-hovered, .mb-first-hint";

/** A box in scene units, in window pixels for a scene drawn at `scale` from `origin`. */
function onScreen(box: Box, origin: { left: number; top: number }, scale: number): Box {
  return {
    left: origin.left + box.left * scale,
    top: origin.top + box.top * scale,
    right: origin.left + box.right * scale,
    bottom: origin.top + box.bottom * scale,
  };
}

/**
 * What the scene under `scene` (the box its drawing, popups and marks are laid in) draws now,
 * as the page's boxes (the page is the window): one entry per part, always in the same order,
 * empty for a part that does not show.
 */
export function measureScene(scene: Element): PartBox[] {
  const drawing = scene.querySelector(".mb-drawing");
  if (!drawing) return [];
  const measured = (root: Element, selector: string) => [...root.querySelectorAll(selector)].map((el) => el.getBoundingClientRect());
  const parts: PartBox[] = DRAWN_PARTS.flatMap(({ selector, each, margin = REGION_MARGIN }) => {
    const boxes = measured(drawing, selector);
    return each ? [0, 1].map((i) => ({ box: boxes[i] ?? null, margin })) : [{ box: union(boxes), margin }];
  });
  const frame = drawing.getBoundingClientRect();
  const scale = frame.width / SCENE_WIDTH;
  const popups = [...scene.querySelectorAll<HTMLElement>(".mb-popups .popup")].map((el) =>
    onScreen(
      popupFlight(el.offsetLeft, el.offsetTop, el.offsetWidth, el.offsetHeight, Number(el.style.getPropertyValue("--drift")) || 0),
      frame,
      scale,
    ),
  );
  parts.push({ box: union(popups), margin: REGION_MARGIN });
  parts.push({ box: scene.querySelector(".zzz") ? onScreen(ZZZ_BOX, frame, scale) : null, margin: REGION_MARGIN });
  parts.push({ box: union(measured(scene, MARKS)), margin: REGION_MARGIN });
  return parts;
}

/** One measurement of the scene's parts, and when it was taken (ms). */
export interface Measurement {
  at: number;
  parts: PartBox[];
}

/** How far apart two boxes' edges are at most, or 0 when either is missing. */
function shift(a: Box | null | undefined, b: Box | null | undefined): number {
  if (!a || !b) return 0;
  return Math.max(Math.abs(a.left - b.left), Math.abs(a.top - b.top), Math.abs(a.right - b.right), Math.abs(a.bottom - b.bottom));
}

/**
 * The region for the measurements of the last REGION_MEMORY_MS before `now`: each part as the
 * box around everywhere it was meanwhile, widened by as far as it moved from one measurement to
 * the next (so far again it may go before the next). Pure.
 */
export function regionOver(measurements: readonly Measurement[], now: number): WindowRect[] {
  const recent = measurements.filter((m) => m.at >= now - REGION_MEMORY_MS);
  const latest = recent.at(-1);
  if (!latest) return [];
  return regionOf(
    latest.parts.map((part, i) => {
      let moved = 0;
      for (let k = 1; k < recent.length; k++) moved = Math.max(moved, shift(recent[k - 1]!.parts[i]?.box, recent[k]!.parts[i]?.box));
      return {
        box: union(recent.flatMap((m) => (m.parts[i]?.box ? [m.parts[i]!.box!] : []))),
        margin: part.margin + Math.min(moved, REGION_MOTION_LIMIT),
      };
    }),
  );
}
