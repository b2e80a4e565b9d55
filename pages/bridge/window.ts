import { pageBridge } from "./page";
import type { PageBridge, Unlisten, WindowPosition } from "./types";

import { COMMANDS } from "./commands";
import { EVENTS } from "./events";

/** The host event sent to the page of a window that moved. */
export const WINDOW_MOVED = EVENTS.windowMoved;

function isFiniteNumber(value: unknown): value is number {
  return typeof value === "number" && Number.isFinite(value);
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
  if (!result.ok || typeof result.value !== "object" || result.value === null) return null;
  const { x, y } = result.value as { x?: unknown; y?: unknown };
  return isFiniteNumber(x) && isFiniteNumber(y) ? { x, y } : null;
}

/** Physical pixels per logical pixel of the window's monitor, or null when it cannot be had. */
export async function scaleFactor(bridge: PageBridge = pageBridge()): Promise<number | null> {
  const result = await bridge.invoke(COMMANDS.windowScaleFactor);
  return result.ok && isFiniteNumber(result.value) && result.value > 0 ? result.value : null;
}

/** Calls `handler` each time the host reports that this page's window moved. */
export function onWindowMoved(
  handler: () => void,
  bridge: PageBridge = pageBridge(),
): Unlisten {
  // Standalone no host sends it, and a page-local event of that name means nothing.
  if (!bridge.hosted) return () => {};
  return bridge.listen(WINDOW_MOVED, () => handler());
}
