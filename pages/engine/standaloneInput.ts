// The standalone input source: in an ordinary browser there is no global hook, so the page's
// own keyboard and pointer events stand in for it. Only what reaches the page (while it has
// the focus or the pointer) is seen.
import { finiteOr } from "../bridge/finite";
import { standaloneCode } from "./hostKeyNames";
import type { PetInput } from "./petInput";

/**
 * A printing key's character upper-cased; a named key's first four letters ("Shif").
 * Characters are counted as code points: a letter outside the basic plane is one character
 * too, and a cut never splits a surrogate pair into a broken label.
 */
export function standaloneLabel(key: string): string {
  const chars = Array.from(key);
  return chars.length === 1 ? key.toUpperCase() : chars.slice(0, 4).join("");
}

function text(v: unknown): string {
  return typeof v === "string" ? v : "";
}

function buttonName(button: number): string {
  return button === 2 ? "right" : "left";
}

function button(e: Event): string {
  return buttonName((e as MouseEvent).button);
}

/**
 * The bit of `MouseEvent.buttons` that stands for a `MouseEvent.button` number (right and
 * middle swap); 0 for a number no button has.
 */
export function buttonsBit(button: number): number {
  return button === 1 ? 4 : button === 2 ? 2 : Number.isInteger(button) && button >= 0 && button < 31 ? 1 << button : 0;
}

/**
 * Listens on `target` (the page's window) and passes each event on as a `PetInput`; the
 * returned function removes every listener. Listeners run in the capture phase so that a
 * scene element capturing the pointer does not hide presses from the pet.
 */
export function attachStandaloneInput(
  target: EventTarget,
  devicePixelRatio: () => number,
  handle: (input: PetInput) => void,
): () => void {
  // Keys held down here: a page that loses the focus never hears their releases.
  const held = new Set<string>();
  const listeners: Array<[string, (e: Event) => void]> = [
    [
      "keydown",
      (e) => {
        const k = e as KeyboardEvent;
        const code = standaloneCode(text(k.code));
        held.add(code);
        handle({ type: "keyDown", code, label: standaloneLabel(text(k.key)) });
      },
    ],
    [
      "keyup",
      (e) => {
        const code = standaloneCode(text((e as KeyboardEvent).code));
        held.delete(code);
        handle({ type: "keyUp", code });
      },
    ],
    [
      "blur",
      (e) => {
        // Only the window's own blur: an element inside it losing the focus passes through
        // this capture listener too.
        if (e.target !== target) return;
        const released = [...held];
        held.clear();
        for (const code of released) handle({ type: "keyUp", code });
      },
    ],
    [
      "pointermove",
      (e) => {
        const m = e as PointerEvent;
        const dpr = devicePixelRatio();
        handle({ type: "move", x: finiteOr(m.screenX, 0) * dpr, y: finiteOr(m.screenY, 0) * dpr });
        // A button pressed or released while another is held comes as a move, not as a
        // pointerdown or pointerup: without this the first button would stay drawn held.
        // A plain move reports button -1, which has no bit.
        const bit = buttonsBit(m.button);
        if (bit !== 0) {
          const pressed = (finiteOr(m.buttons, 0) & bit) !== 0;
          handle({ type: pressed ? "mouseDown" : "mouseUp", button: buttonName(m.button) });
        }
      },
    ],
    ["pointerdown", (e) => handle({ type: "mouseDown", button: button(e) })],
    ["pointerup", (e) => handle({ type: "mouseUp", button: button(e) })],
  ];
  for (const [name, fn] of listeners) target.addEventListener(name, fn, true);
  return () => {
    for (const [name, fn] of listeners) target.removeEventListener(name, fn, true);
  };
}
