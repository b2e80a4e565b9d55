// What the engine takes from its surroundings. The defaults are the page's own; tests hand in
// a clock, random source, frame scheduler and timers they drive by hand.
import { pageBridge, type PageBridge } from "../bridge";
import type { ScreenSize } from "./core";
import type { ClearTimer, SetTimer } from "./timers";

/** The browser window the page runs in, for the standalone input source and window position. */
export interface PageEnv {
  /** Where the page's keyboard and pointer events arrive (the window). */
  readonly events: EventTarget;
  devicePixelRatio(): number;
  /** The size of the screen showing the page, logical pixels. */
  screenSize(): ScreenSize;
  windowFrame(): { screenX: number; screenY: number; outerHeight: number; innerHeight: number };
}

export interface EngineDeps {
  /** Monotonic milliseconds, 0 at the page's start. */
  now: () => number;
  /** Uniform in [0, 1). */
  random: () => number;
  requestFrame: (callback: () => void) => unknown;
  cancelFrame: (handle: unknown) => void;
  setTimer: SetTimer;
  clearTimer: ClearTimer;
  /** The host bridge (hosted) or the page's own event channel (standalone). */
  bridge: PageBridge;
  /** The browser window; null where there is none. */
  page: PageEnv | null;
}

function finiteOr(v: unknown, fallback: number): number {
  return typeof v === "number" && Number.isFinite(v) ? v : fallback;
}

/** The running page's window, or null outside a browser. */
export function browserPage(): PageEnv | null {
  if (typeof window === "undefined") return null;
  const w = window;
  return {
    events: w,
    devicePixelRatio: () => {
      const dpr = finiteOr(w.devicePixelRatio, 1);
      return dpr > 0 ? dpr : 1;
    },
    screenSize: () => ({ width: finiteOr(w.screen?.width, 0), height: finiteOr(w.screen?.height, 0) }),
    windowFrame: () => ({
      screenX: finiteOr(w.screenX, 0),
      screenY: finiteOr(w.screenY, 0),
      outerHeight: finiteOr(w.outerHeight, 0),
      innerHeight: finiteOr(w.innerHeight, 0),
    }),
  };
}

export function pageDeps(): EngineDeps {
  const page = browserPage();
  const raf = typeof requestAnimationFrame === "function";
  return {
    now: () => performance.now(),
    random: Math.random,
    // Outside a browser a 16 ms timer stands in for the display's frames.
    requestFrame: raf ? (cb) => requestAnimationFrame(cb) : (cb) => setTimeout(cb, 16),
    cancelFrame: raf
      ? (h) => cancelAnimationFrame(h as number)
      : (h) => clearTimeout(h as ReturnType<typeof setTimeout>),
    setTimer: (cb, ms) => setTimeout(cb, ms),
    clearTimer: (h) => clearTimeout(h as ReturnType<typeof setTimeout>),
    bridge: pageBridge(),
    page,
  };
}
