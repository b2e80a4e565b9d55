import { useEffect, useState } from "preact/hooks";
import { EVENTS, listen, onWindowMoved, windowPlacement, type WindowPlacement } from "../../bridge";
import { isFiniteNumber } from "../../bridge/finite";
import { pointerOver } from "./pointerOver";

/**
 * Hosted and while `watching`: whether the global pointer is over the pet window (`width` ×
 * `height` logical pixels), from the host's pointer moves; a click-through window hears no
 * pointer of its own. Renders only when the answer changes.
 */
export function usePointerOver(watching: boolean, width: number, height: number): boolean {
  const [over, setOver] = useState(false);
  useEffect(() => {
    if (!watching) {
      setOver(false);
      return;
    }
    let place: Pick<WindowPlacement, "x" | "y" | "scale"> | null = null;
    let stopped = false;
    void windowPlacement().then((here) => {
      if (!stopped && here && !place) place = here;
    });
    const unmoved = onWindowMoved((moved) => {
      place = moved;
    });
    const unlisten = listen(EVENTS.petInput, (payload) => {
      const { type, x, y } = (payload ?? {}) as { type?: unknown; x?: unknown; y?: unknown };
      if (type !== "move" || !place || !isFiniteNumber(x) || !isFiniteNumber(y)) return;
      setOver(pointerOver({ x, y }, place, width, height));
    });
    return () => {
      stopped = true;
      unmoved();
      unlisten();
    };
  }, [watching, width, height]);
  return over;
}
