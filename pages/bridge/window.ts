import { COMMANDS } from "./commands";
import { EVENTS } from "./events";
import { isFiniteNumber, isPixelRatio } from "./finite";
import { pageBridge } from "./page";
import type { PageBridge, Unlisten, WindowPlacement, WindowPosition } from "./types";

type Members = { x?: unknown; y?: unknown; scale?: unknown };

function members(value: unknown): Members {
  return typeof value === "object" && value !== null ? (value as Members) : {};
}

/** The top-left corner the host's `{ x, y }` gives, or null when it is not a whole one. */
function readPosition(value: unknown): WindowPosition | null {
  const { x, y } = members(value);
  return isFiniteNumber(x) && isFiniteNumber(y) ? { x, y } : null;
}

/** The place a `window-moved` payload gives, or null when it is not a whole one. */
function readWindowPlacement(payload: unknown): WindowPlacement | null {
  const position = readPosition(payload);
  const { scale } = members(payload);
  return position && isPixelRatio(scale) ? { ...position, scale } : null;
}

/**
 * Sets the current window's size in logical pixels. Resolves true when the host did it;
 * false standalone, on a failure, or for a size no window can have (not sent at all).
 */
export async function setWindowSize(
  width: number,
  height: number,
  bridge: PageBridge = pageBridge(),
): Promise<boolean> {
  if (!isFiniteNumber(width) || !isFiniteNumber(height) || width <= 0 || height <= 0) return false;
  return (await bridge.invoke(COMMANDS.windowSetSize, { width, height })).ok;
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
