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

/** A printing key's character upper-cased; a named key's first four letters ("Shif"). */
export function standaloneLabel(key: string): string {
  return key.length === 1 ? key.toUpperCase() : key.slice(0, 4);
}

function text(v: unknown): string {
  return typeof v === "string" ? v : "";
}

function num(v: unknown): number {
  return typeof v === "number" && Number.isFinite(v) ? v : 0;
}

function button(e: Event): string {
  return (e as MouseEvent).button === 2 ? "right" : "left";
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
  const listeners: Array<[string, (e: Event) => void]> = [
    [
      "keydown",
      (e) => {
        const k = e as KeyboardEvent;
        handle({ type: "keyDown", code: standaloneCode(text(k.code)), label: standaloneLabel(text(k.key)) });
      },
    ],
    ["keyup", (e) => handle({ type: "keyUp", code: standaloneCode(text((e as KeyboardEvent).code)) })],
    [
      "pointermove",
      (e) => {
        const m = e as PointerEvent;
        const dpr = devicePixelRatio();
        handle({ type: "move", x: num(m.screenX) * dpr, y: num(m.screenY) * dpr });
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
