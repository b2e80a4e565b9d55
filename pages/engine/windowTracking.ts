// Where the window sits on the screen, so that the cursor's screen position can be turned into
// scene units for the gaze and the eye roundness.
import { onWindowMoved, outerPosition, scaleFactor, type PageBridge } from "../bridge";
import type { PageEnv, WindowFrame } from "./deps";
import type { EngineState } from "./state";

/**
 * The screen position, in CSS pixels, of the page's top-left corner. The outer minus the inner
 * height stands for the browser's frame above the page. Pure.
 */
export function pageOrigin(frame: WindowFrame): { x: number; y: number } {
  return { x: frame.screenX, y: frame.screenY + frame.outerHeight - frame.innerHeight };
}

/**
 * Keeps `win` current and returns the function that stops doing so. Hosted, the host is asked
 * at once and after every move (each answer is applied through `update`); a failed query keeps
 * the previous value. Standalone, the browser window's position is read once.
 */
export function trackWindow(
  win: EngineState["win"],
  bridge: PageBridge,
  page: PageEnv | null,
  update: (apply: () => void) => void = (apply) => apply(),
): () => void {
  if (bridge.hosted) {
    let stopped = false;
    let asked = 0;
    let applied = 0;
    const query = (): void => {
      const mine = ++asked;
      void Promise.all([outerPosition(bridge), scaleFactor(bridge)]).then(([position, scale]) => {
        // An answer to an older query than one already applied is stale (the window has
        // moved since), and nothing may change once the engine is gone.
        if (stopped || mine < applied || position === null || scale === null) return;
        applied = mine;
        update(() => {
          win.x = position.x;
          win.y = position.y;
          win.scale = scale;
        });
      });
    };
    query();
    const unlisten = onWindowMoved(query, bridge);
    return () => {
      stopped = true;
      unlisten();
    };
  }
  if (page) {
    const dpr = page.devicePixelRatio();
    const origin = pageOrigin(page.windowFrame());
    win.x = origin.x * dpr;
    win.y = origin.y * dpr;
    win.scale = dpr;
  }
  return () => {};
}
