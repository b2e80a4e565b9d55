// Whether the pointer is over the pet window, from the global pointer position the host sends
// (physical pixels) and the window's place: a click-through window hears no pointer of its own.
import type { WindowPlacement } from "../../bridge";

/** Pure. `width` and `height` are the window's size in logical pixels. */
export function pointerOver(
  pointer: { x: number; y: number },
  window: Pick<WindowPlacement, "x" | "y" | "scale">,
  width: number,
  height: number,
): boolean {
  return (
    pointer.x >= window.x &&
    pointer.y >= window.y &&
    pointer.x < window.x + width * window.scale &&
    pointer.y < window.y + height * window.scale
  );
}
