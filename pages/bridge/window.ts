import { COMMANDS } from "./commands";
import { EVENTS } from "./events";
import { isFiniteNumber, isPixelRatio } from "./finite";
import { pageBridge } from "./page";
import type { PageBridge, ResizeAnchor, Unlisten, WindowPlacement, WindowPosition, WindowRect } from "./types";

type Members = { x?: unknown; y?: unknown; scale?: unknown; monitors?: unknown };

/** The longest arrangement name a page keeps: a dozen monitors' worth. */
const MAX_MONITORS_TEXT = 512;

function members(value: unknown): Members {
  return typeof value === "object" && value !== null ? (value as Members) : {};
}

/** The top-left corner the host's `{ x, y }` gives, or null when it is not a whole one. */
function readPosition(value: unknown): WindowPosition | null {
  const { x, y } = members(value);
  return isFiniteNumber(x) && isFiniteNumber(y) ? { x, y } : null;
}

/** The place a `window-moved` payload (or `window_outer_position`'s answer) gives, or null. */
function readWindowPlacement(payload: unknown): WindowPlacement | null {
  const position = readPosition(payload);
  const { scale, monitors } = members(payload);
  if (!position || !isPixelRatio(scale)) return null;
  const arrangement = typeof monitors === "string" && monitors.length <= MAX_MONITORS_TEXT ? monitors : "";
  return { ...position, scale, monitors: arrangement };
}

const isFraction = (value: unknown): value is number => isFiniteNumber(value) && value >= 0 && value <= 1;

/**
 * Sets the current window's size in logical pixels, keeping the point at `anchor` (fractions
 * of the window; the top-left corner without one) where it is. Resolves true when the host did
 * it; false standalone, on a failure, or for a size no window can have (not sent at all).
 */
export async function setWindowSize(
  width: number,
  height: number,
  bridge: PageBridge = pageBridge(),
  anchor?: ResizeAnchor,
): Promise<boolean> {
  if (!isFiniteNumber(width) || !isFiniteNumber(height) || width <= 0 || height <= 0) return false;
  const args = anchor && isFraction(anchor.x) && isFraction(anchor.y)
    ? { width, height, anchor: { x: anchor.x, y: anchor.y } }
    : { width, height };
  return (await bridge.invoke(COMMANDS.windowSetSize, args)).ok;
}

/**
 * Moves the window's top-left corner to `position` (physical pixels, as `window-moved` gives
 * them); the host keeps it inside the work area of the monitor it lands on.
 */
export async function setWindowPosition(
  position: WindowPosition,
  bridge: PageBridge = pageBridge(),
): Promise<boolean> {
  if (!isFiniteNumber(position.x) || !isFiniteNumber(position.y)) return false;
  return (await bridge.invoke(COMMANDS.windowSetPosition, { x: Math.round(position.x), y: Math.round(position.y) })).ok;
}

/**
 * Only these rectangles of the window (logical pixels) take the pointer; clicks and the wheel
 * elsewhere go to what lies beneath.
 */
export async function setInputRegion(
  rects: readonly WindowRect[],
  bridge: PageBridge = pageBridge(),
): Promise<boolean> {
  return (await bridge.invoke(COMMANDS.windowSetInputRegion, { rects: rects.map((r) => ({ ...r })) })).ok;
}

/** Closes the current window as its title bar's close button does. */
export async function closeWindow(bridge: PageBridge = pageBridge()): Promise<boolean> {
  return (await bridge.invoke(COMMANDS.windowClose)).ok;
}

/** Starts an operating-system drag of the current window; the button's release ends it. */
export async function startWindowDrag(bridge: PageBridge = pageBridge()): Promise<boolean> {
  return (await bridge.invoke(COMMANDS.windowStartDrag)).ok;
}

export async function focusWindow(bridge: PageBridge = pageBridge()): Promise<boolean> {
  return (await bridge.invoke(COMMANDS.windowFocus)).ok;
}

/** The window's top-left corner in physical pixels, or null when it cannot be had. */
export async function outerPosition(
  bridge: PageBridge = pageBridge(),
): Promise<WindowPosition | null> {
  const result = await bridge.invoke(COMMANDS.windowOuterPosition);
  return result.ok ? readPosition(result.value) : null;
}

/** Where the window is now, with its monitors' arrangement, or null when it cannot be had. */
export async function windowPlacement(bridge: PageBridge = pageBridge()): Promise<WindowPlacement | null> {
  const result = await bridge.invoke(COMMANDS.windowOuterPosition);
  return result.ok ? readWindowPlacement(result.value) : null;
}

/** Physical pixels per logical pixel of the window's monitor, or null when it cannot be had. */
export async function scaleFactor(bridge: PageBridge = pageBridge()): Promise<number | null> {
  const result = await bridge.invoke(COMMANDS.windowScaleFactor);
  return result.ok && isPixelRatio(result.value) ? result.value : null;
}

/**
 * Calls `handler` with the window's new place each time the host reports that this page's
 * window moved; a report that does not carry a whole place is dropped.
 */
export function onWindowMoved(
  handler: (placement: WindowPlacement) => void,
  bridge: PageBridge = pageBridge(),
): Unlisten {
  // Standalone no host sends it, and a page-local event of that name means nothing.
  if (!bridge.hosted) return () => {};
  return bridge.listen(EVENTS.windowMoved, (payload) => {
    const placement = readWindowPlacement(payload);
    if (placement) handler(placement);
  });
}
