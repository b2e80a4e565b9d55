// The standalone input source: in an ordinary browser there is no global hook, so the page's
// own keyboard and pointer events stand in for it. Only what reaches the page (while it has
// the focus or the pointer) is seen.
import type { PetInput } from "./petInput";

/** The page's physical key code in the global hook's naming, for the two names that differ. */
export function standaloneCode(code: string): string {
  if (code === "Enter") return "Return";
  if (code.startsWith("Digit")) return "Num" + code.slice("Digit".length);
  return code;
}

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

function num(v: unknown): number {
  return typeof v === "number" && Number.isFinite(v) ? v : 0;
}

function buttonName(button: number): string {
  return button === 2 ? "right" : "left";
}

function button(e: Event): string {
  return buttonName((e as MouseEvent).button);
}

/** The bit of `MouseEvent.buttons` that stands for `MouseEvent.button` (right and middle swap). */
function buttonsBit(button: number): number {
  return button === 1 ? 4 : button === 2 ? 2 : 1 << button;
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
        handle({ type: "move", x: num(m.screenX) * dpr, y: num(m.screenY) * dpr });
        // A button pressed or released while another is held comes as a move, not as a
        // pointerdown or pointerup: without this the first button would stay drawn held.
        const b = m.button;
        if (typeof b === "number" && Number.isInteger(b) && b >= 0 && b < 31) {
          const pressed = (num(m.buttons) & buttonsBit(b)) !== 0;
          handle({ type: pressed ? "mouseDown" : "mouseUp", button: buttonName(b) });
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
