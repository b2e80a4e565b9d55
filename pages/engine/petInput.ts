// One global input event as the host (or the standalone input source) delivers it. Payloads
// come from another process or page, so they are read defensively: a payload that does not
// have the shape of its type is dropped whole rather than half-applied.
import { isFiniteNumber } from "../bridge/finite";

export type PetInput =
  | { type: "keyDown"; code: string; label: string }
  | { type: "keyUp"; code: string }
  | { type: "mouseDown"; button: string }
  | { type: "mouseUp"; button: string }
  | { type: "move"; x: number; y: number }
  | { type: "wheel"; dy: number }
  /** Any other type only counts as activity. */
  | { type: "other" };

const OTHER: PetInput = { type: "other" };

/** The `PetInput` in `payload`, or null when it is not one. */
export function readPetInput(payload: unknown): PetInput | null {
  if (typeof payload !== "object" || payload === null) return null;
  const p = payload as Record<string, unknown>;
  switch (p.type) {
    case "keyDown":
      if (typeof p.code !== "string") return null;
      // A missing label only means that no keycap flies up.
      return { type: "keyDown", code: p.code, label: typeof p.label === "string" ? p.label : "" };
    case "keyUp":
      return typeof p.code === "string" ? { type: "keyUp", code: p.code } : null;
    case "mouseDown":
    case "mouseUp":
      return { type: p.type, button: typeof p.button === "string" ? p.button : "" };
    case "move":
      return isFiniteNumber(p.x) && isFiniteNumber(p.y) ? { type: "move", x: p.x, y: p.y } : null;
    case "wheel":
      return isFiniteNumber(p.dy) ? { type: "wheel", dy: p.dy } : null;
    default:
      return typeof p.type === "string" ? OTHER : null;
  }
}
