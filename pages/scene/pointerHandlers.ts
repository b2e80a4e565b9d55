// The drawing's pointer handlers: presses, moves and releases on the scene's drawing turned
// into head gestures (scenePointer.ts) on the engine, with the pointer captured while the head
// is held and the cursor that tells what a press would do.
import type { BehaviourEngine } from "../engine/BehaviourEngine";
import { drawnHead } from "../model/headPlace";
import type { Point } from "../model/matrix";
import type { HeadCircle } from "../model/rig";
import { HeadGestures, scenePoint, type PointerCursor } from "./scenePointer";

export interface PointerContext {
  /** The rig's head at rest, scene units. */
  head: HeadCircle;
  neck: Point;
  figureScale: number;
  onBackgroundPointerDown: ((event: PointerEvent) => void) | undefined;
}

export interface PointerHandlers {
  down(event: PointerEvent): void;
  move(event: PointerEvent): void;
  up(event: PointerEvent): void;
}

/** Created once per scene, reading the latest props through `context`. */
export function pointerHandlers(engine: BehaviourEngine, context: () => PointerContext): PointerHandlers {
  const gestures = new HeadGestures();
  let cursor: PointerCursor = "";

  const at = (event: PointerEvent) => {
    const svg = event.currentTarget as SVGSVGElement;
    return { svg, ...scenePoint(svg.getBoundingClientRect(), event.clientX, event.clientY) };
  };

  // Written straight to the element, and only when it changes: no render for a cursor.
  const setCursor = (svg: SVGSVGElement, next: PointerCursor) => {
    if (next === cursor) return;
    cursor = next;
    svg.style.cursor = next;
  };

  // The head where the figure draws it at this moment.
  const head = () => {
    const { head: rest, neck, figureScale } = context();
    return drawnHead(rest, engine.pose(), neck, figureScale);
  };

  return {
    down(event) {
      if (event.button !== 0) return;
      const { svg, x, y } = at(event);
      if (gestures.down(head(), x, y, engine.now(), engine) === "head") {
        try {
          svg.setPointerCapture(event.pointerId);
        } catch {
          // The pointer may already be gone; the gesture goes on without the capture.
        }
        setCursor(svg, "grabbing");
        return;
      }
      context().onBackgroundPointerDown?.(event);
    },
    move(event) {
      const { svg, x, y } = at(event);
      setCursor(svg, gestures.move(head(), x, y, event.buttons !== 0, engine));
    },
    up(event) {
      if (!gestures.up(engine.now(), engine)) return;
      const { svg, x, y } = at(event);
      try {
        svg.releasePointerCapture(event.pointerId);
      } catch {
        // Already released (or the pointer is gone): nothing to undo.
      }
      setCursor(svg, gestures.move(head(), x, y, false, NO_OPERATIONS));
    },
  };
}

/** For reading the cursor after a release without the read counting as a stroke. */
const NO_OPERATIONS = { holdHead() {}, strokeHead() {}, pet() {}, boop() {}, poke() {} };
