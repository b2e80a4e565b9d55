// The float of a popup: it pops up just above its point, grows, then rises by about three of
// its own heights while drifting sideways, shrinking, tilting and fading, once, holding its
// last frame until the engine removes it.
//
// Started from script with the popup's own drift written into the keyframes, rather than as
// a style-sheet animation reading `--drift`: the browser then has no custom property to
// resolve for every popup on every frame, which measured about a third of a frame's style
// work while the user types (several popups float at once).
import type { PopupKind } from "../engine/popups";

/** Play time of each kind's float, ms: as long as the engine keeps the popup. */
export const POP_MS: Record<PopupKind, number> = { key: 950, spark: 700 };

/** Every step of the float eases with this curve. */
export const POP_EASING = "cubic-bezier(0.2, 0.8, 0.3, 1)";

/** The float's key frames for a popup drifting `drift` units sideways. */
export function popKeyframes(drift: number): Keyframe[] {
  return [
    { offset: 0, opacity: 0, transform: "translate(-50%, -30%) scale(0.5)", easing: POP_EASING },
    { offset: 0.15, opacity: 1, transform: "translate(-50%, -80%) scale(1.15)", easing: POP_EASING },
    {
      offset: 1,
      opacity: 0,
      transform: `translate(calc(-50% + ${drift}px), -320%) scale(0.9) rotate(${0.6 * drift}deg)`,
    },
  ];
}

/** Starts the float on a popup's element; a document without animations shows it still. */
export function startPopFloat(el: Element, kind: PopupKind, drift: number): void {
  if (typeof el.animate !== "function") return;
  el.animate(popKeyframes(drift), { duration: POP_MS[kind], fill: "both" });
}
