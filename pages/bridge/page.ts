import { hostedBridge } from "./hosted";
import { standaloneBridge } from "./standalone";
import type { MimbleBridge, PageBridge } from "./types";

/** What a page's bridge is made from; tests hand in their own. */
export interface BridgeEnvironment {
  /** The injected host object, or null/undefined in an ordinary browser. */
  readonly host?: MimbleBridge | null;
  /** Where same-page events travel when there is no host. */
  readonly localEvents: EventTarget;
}

export function createPageBridge(env: BridgeEnvironment): PageBridge {
  return env.host ? hostedBridge(env.host) : standaloneBridge(env.localEvents);
}

/** The injected host object if this page has one: its presence is what makes a page hosted. */
export function findHost(scope: unknown): MimbleBridge | null {
  if (typeof scope !== "object" || scope === null) return null;
  const host = (scope as { __MIMBLE__?: unknown }).__MIMBLE__;
  return typeof host === "object" && host !== null ? (host as MimbleBridge) : null;
}

/**
 * The mode is decided once, when the page loads: the host injects its object at document start,
 * before any page script runs, so what is found when this module is first evaluated is final. A
 * `__MIMBLE__` that page code adds later (or a frame's parent plants) never turns a standalone
 * page into a hosted one. Outside a browser (unit tests, tools) same-page events still need
 * somewhere to travel.
 */
const runningPage: PageBridge = (() => {
  const win = typeof window === "undefined" ? undefined : window;
  return createPageBridge({ host: findHost(win), localEvents: win ?? new EventTarget() });
})();

/** The bridge of the running page, in the mode fixed when the page loaded. */
export function pageBridge(): PageBridge {
  return runningPage;
}
