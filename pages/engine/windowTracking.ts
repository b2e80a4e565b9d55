// Where the window sits on the screen, so that the cursor's screen position can be turned into
// scene units for the gaze and the eye roundness.
import { onWindowMoved, outerPosition, scaleFactor, type PageBridge, type WindowPlacement } from "../bridge";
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
 * Keeps `win` current and returns the function that stops doing so. Hosted, each move the host
 * reports carries the window's new place, applied at once through `update`. The host reports
 * nothing until the window first moves, so the place is also asked for once at the start; a
 * failed query keeps the previous value. Standalone, the browser window's position is read once.
 */
export function trackWindow(
  win: EngineState["win"],
  bridge: PageBridge,
  page: PageEnv | null,
  update: (apply: () => void) => void = (apply) => apply(),
): () => void {
  if (bridge.hosted) {
    let stopped = false;
    let moved = false;
    const place = (placement: Pick<WindowPlacement, "x" | "y" | "scale">): void =>
      update(() => {
        win.x = placement.x;
        win.y = placement.y;
        win.scale = placement.scale;
      });
    void Promise.all([outerPosition(bridge), scaleFactor(bridge)]).then(([position, scale]) => {
      // A move reported before this answer came is newer than it, and nothing may change
      // once the engine is gone.
      if (stopped || moved || position === null || scale === null) return;
      place({ ...position, scale });
    });
    const unlisten = onWindowMoved((placement) => {
      moved = true;
      place(placement);
    }, bridge);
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
