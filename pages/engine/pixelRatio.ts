// The device pixel ratio, read in one place: outside a browser there is none, and a browser may
// report a nonsense one; either way the window's scale and the scene's pixel grid take 1.
import { isPixelRatio } from "../bridge/finite";

/** `ratio` when it can be a device pixel ratio (finite, above 0); 1 otherwise. */
export function usablePixelRatio(ratio: unknown): number {
  return isPixelRatio(ratio) ? ratio : 1;
}

/** The running page's device pixel ratio; 1 outside a browser. */
export function pageDevicePixelRatio(): number {
  return usablePixelRatio(typeof window === "undefined" ? undefined : window.devicePixelRatio);
}
