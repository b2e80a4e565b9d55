// The only way page modules reach the host (or, standalone, the page's own event channel).
import { pageBridge } from "./page";
import type { EventHandler, InvokeResult, Unlisten } from "./types";

export type {
  EventHandler,
  InvokeResult,
  MimbleBridge,
  PageBridge,
  ResizeAnchor,
  Unlisten,
  WindowPlacement,
  WindowPosition,
  WindowRect,
} from "./types";
export { COMMANDS, type CommandName } from "./commands";
export { EVENTS, type EventName } from "./events";
export { createPageBridge, findHost, pageBridge } from "./page";
export type { BridgeEnvironment } from "./page";
export { listNotices, onNoticesChanged, readNotices, type HostNotice } from "./notices";
export {
  closeWindow,
  focusWindow,
  onWindowMoved,
  outerPosition,
  scaleFactor,
  setInputRegion,
  setWindowPosition,
  setWindowSize,
  startWindowDrag,
  windowPlacement,
} from "./window";

/** True inside the host's web view (the host object is present), false in a browser. */
export function isHosted(): boolean {
  return pageBridge().hosted;
}

/** Invokes a host command; never rejects: a failure, or no host, is `{ ok: false, error }`. */
export function invoke(cmd: string, args?: object): Promise<InvokeResult> {
  return pageBridge().invoke(cmd, args);
}

/** Subscribes to a host or page event; failures give a harmless unlisten. */
export function listen(event: string, handler: EventHandler): Unlisten {
  return pageBridge().listen(event, handler);
}

/** Hosted: to every page of every window, this one included. Standalone: to this page only. */
export function emit(event: string, payload: unknown): void {
  pageBridge().emit(event, payload);
}
