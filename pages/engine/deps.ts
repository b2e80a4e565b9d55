// What the engine takes from its surroundings. The defaults are the page's own; tests hand in
// a clock, random source, frame scheduler and timers they drive by hand.
import { pageBridge, type PageBridge } from "../bridge";
import { finiteOr } from "../bridge/finite";
import type { ScreenSize } from "./core";
import { FrameClock } from "./frameClock";
import { usablePixelRatio } from "./pixelRatio";
import type { ClearTimer, SetTimer } from "./timers";

/** Where a window's page sits on the screen, as the browser reports it. */
export interface WindowFrame {
  screenX: number;
  screenY: number;
  outerHeight: number;
  innerHeight: number;
}

/** The browser window the page runs in, for the standalone input source and window position. */
export interface PageEnv {
  /** Where the page's keyboard and pointer events arrive (the window). */
  readonly events: EventTarget;
  devicePixelRatio(): number;
  /** The size of the screen showing the page, logical pixels. */
  screenSize(): ScreenSize;
  windowFrame(): WindowFrame;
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
  /**
   * The frame clock shared by every scene of the page; when absent the engine makes its own
   * from the scheduler above.
   */
  clock?: FrameClock;
  /** The shortest time between two drawn frames while the pet moves, ms (0: every frame). */
  drawMs?: number;
}

/** The running page's window, or null outside a browser. */
export function browserPage(): PageEnv | null {
  if (typeof window === "undefined") return null;
  const w = window;
  return {
    events: w,
    devicePixelRatio: () => usablePixelRatio(w.devicePixelRatio),
    screenSize: () => ({ width: finiteOr(w.screen?.width, 0), height: finiteOr(w.screen?.height, 0) }),
    windowFrame: () => ({
      screenX: finiteOr(w.screenX, 0),
      screenY: finiteOr(w.screenY, 0),
      outerHeight: finiteOr(w.outerHeight, 0),
      innerHeight: finiteOr(w.innerHeight, 0),
    }),
  };
}

function pageScheduler() {
  const raf = typeof requestAnimationFrame === "function";
  return {
    now: () => performance.now(),
    // Outside a browser a 16 ms timer stands in for the display's frames.
    requestFrame: raf ? (cb: () => void) => requestAnimationFrame(cb) : (cb: () => void) => setTimeout(cb, 16),
    cancelFrame: raf
      ? (h: unknown) => cancelAnimationFrame(h as number)
      : (h: unknown) => clearTimeout(h as ReturnType<typeof setTimeout>),
    setTimer: (cb: () => void, ms: number) => setTimeout(cb, ms),
    clearTimer: (h: unknown) => clearTimeout(h as ReturnType<typeof setTimeout>),
  };
}

export function pageDeps(): EngineDeps {
  return { ...pageScheduler(), random: Math.random, bridge: pageBridge(), page: browserPage() };
}

let sharedClock: FrameClock | null = null;

/** The page's one frame clock, so that all of its scenes share their frames. */
export function pageClock(): FrameClock {
  sharedClock ??= new FrameClock(pageScheduler());
  return sharedClock;
}
