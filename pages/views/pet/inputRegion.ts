// The parts of the pet window that take the pointer: what is drawn (head, body, tail, each
// foreleg, the keyboard and the mouse), each as the box it covers on screen with a margin, so
// that a click on the window's empty corners reaches the window beneath. Coarse on purpose: a
// handful of boxes, sent when they have moved, not on every frame.
import type { WindowRect } from "../../bridge";

/** Around each drawn part, in logical pixels: a press at the edge of a paw still lands. */
export const REGION_MARGIN = 4;
/** A region within this many logical pixels of the one the host has is not sent again. */
export const REGION_TOLERANCE = 2;
/** The most often the drawing is measured while it moves, ms. */
export const REGION_INTERVAL_MS = 200;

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

/** Whether two regions are the same rectangles to within `tolerance` pixels. Pure. */
export function sameRegion(a: readonly WindowRect[] | null, b: readonly WindowRect[], tolerance = REGION_TOLERANCE): boolean {
  if (!a || a.length !== b.length) return false;
  return a.every((r, i) => {
    const s = b[i]!;
    return Math.abs(r.x - s.x) <= tolerance && Math.abs(r.y - s.y) <= tolerance &&
      Math.abs(r.x + r.width - (s.x + s.width)) <= tolerance && Math.abs(r.y + r.height - (s.y + s.height)) <= tolerance;
  });
}

/** The drawn parts of `drawing` as they lie in the page now (the page is the window). */
export function measureDrawing(drawing: Element): WindowRect[] {
  return regionOf(
    DRAWN_PARTS.flatMap(({ selector, each, margin = REGION_MARGIN }) => {
      const boxes = [...drawing.querySelectorAll(selector)].map((el) => el.getBoundingClientRect());
      return each ? boxes.map((box) => ({ box, margin })) : [{ box: union(boxes), margin }];
    }),
  );
}
