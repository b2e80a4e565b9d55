// The embed page's message protocol: what a message posted to the page asks it to do. The
// page is driven by whatever same-origin page frames it, so every field is coerced here and
// anything malformed becomes "nothing to do" rather than an exception.

/** Press or release a key: a synthetic key event of `type` on the page's window. */
export interface KeyAction {
  mb: "key";
  type: string;
  code: string;
  key: string;
}

/** A synthetic mouse event of `type` at (`x`, `y`) in the page's viewport. */
export interface MouseAction {
  mb: "mouse";
  type: string;
  x: number;
  y: number;
  /** 0 primary, 1 middle, 2 secondary. */
  button: number;
}

/** Play a demo action by name (unknown names are the engine's to ignore). */
export interface DemoMessageAction {
  mb: "demo";
  name: string;
}

/** Show another animal, in a fresh scene. */
export interface AnimalAction {
  mb: "animal";
  animal: string;
}

export type EmbedAction = KeyAction | MouseAction | DemoMessageAction | AnimalAction;

/** Text of a field; null when it is absent or empty (the field cannot be used). */
function text(value: unknown): string | null {
  if (value === undefined || value === null) return null;
  // May throw for an object with a hostile toString: the caller drops the message.
  const t = String(value);
  return t === "" ? null : t;
}

/** A number or numeric text as a number; 0 for anything else, never an exception. */
function number(value: unknown): number {
  const n = typeof value === "number" ? value : typeof value === "string" ? Number(value) : Number.NaN;
  return Number.isFinite(n) ? n : 0;
}

function action(data: Record<string, unknown>): EmbedAction | null {
  switch (data.mb) {
    case "key": {
      const type = text(data.type);
      const code = text(data.code);
      if (type === null || code === null) return null;
      // A release needs no key text; an absent one is empty.
      return { mb: "key", type, code, key: text(data.key) ?? "" };
    }
    case "mouse": {
      const type = text(data.type);
      if (type === null) return null;
      return { mb: "mouse", type, x: number(data.x), y: number(data.y), button: number(data.button) };
    }
    case "demo": {
      const name = text(data.name);
      return name === null ? null : { mb: "demo", name };
    }
    case "animal": {
      const animal = text(data.animal);
      return animal === null ? null : { mb: "animal", animal };
    }
    default:
      return null;
  }
}

/**
 * The action a message asks for, or null when it must be ignored: it comes from another
 * origin than the page's own, its data is not an object, its `mb` is unknown, or a field the
 * action needs is missing or unreadable. Pure.
 */
export function embedAction(origin: string, pageOrigin: string, data: unknown): EmbedAction | null {
  if (origin !== pageOrigin || typeof data !== "object" || data === null) return null;
  try {
    return action(data as Record<string, unknown>);
  } catch {
    // A getter or a conversion that throws: a message nobody meant to send.
    return null;
  }
}
