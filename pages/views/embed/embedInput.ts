// Turns the key and mouse actions of embed messages into the page events a real keyboard and
// mouse would raise, so that the pet's ordinary standalone input sees them.
import type { WindowFrame } from "../../engine/deps";
import { buttonsBit } from "../../engine/standaloneInput";
import { pageOrigin } from "../../engine/windowTracking";
import type { KeyAction, MouseAction } from "./embedMessage";

/** The window the events are raised on. */
export type InputWindow = EventTarget & WindowFrame;

/**
 * The screen position of viewport point (`x`, `y`), read as the pet reads its own window's
 * place on the screen, so a point given here is where the pet looks. Pure.
 */
export function screenPoint(frame: WindowFrame, x: number, y: number): { screenX: number; screenY: number } {
  const origin = pageOrigin(frame);
  return { screenX: origin.x + x, screenY: origin.y + y };
}

/** The pointer event a real mouse raises just before each of these mouse events. */
const POINTER_TYPES: Readonly<Record<string, string>> = {
  mousemove: "pointermove",
  mousedown: "pointerdown",
  mouseup: "pointerup",
};

/**
 * Returns the function that raises the events of one key or mouse action on `target`. A key
 * action is one key event. A mouse action is a mouse event of its type; a move, press or
 * release is preceded by its pointer event, as a real mouse's are, because the pet listens
 * to pointer events. The buttons held down are remembered between actions, so every event
 * reports them as a real one would.
 */
export function inputDispatcher(target: InputWindow): (action: KeyAction | MouseAction) => void {
  let held = 0;
  return (action) => {
    if (action.mb === "key") {
      target.dispatchEvent(new KeyboardEvent(action.type, { code: action.code, key: action.key }));
      return;
    }
    const { type, x, y, button } = action;
    if (type === "mousedown") held |= buttonsBit(button);
    if (type === "mouseup") held &= ~buttonsBit(button);
    const position = { ...screenPoint(target, x, y), clientX: x, clientY: y, buttons: held };
    const pointerType = POINTER_TYPES[type];
    if (pointerType !== undefined) {
      target.dispatchEvent(
        new PointerEvent(pointerType, {
          ...position,
          // A move changes no button: -1 is what a real pointer move reports.
          button: pointerType === "pointermove" ? -1 : button,
          pointerId: 1,
          pointerType: "mouse",
          isPrimary: true,
        }),
      );
    }
    target.dispatchEvent(new MouseEvent(type, { ...position, button }));
  };
}
