// Numbers that reach a page from outside its own code (a host answer or event, a browser
// property, a stored record) are used only when they are real ones: a NaN or an infinity would
// spread through every sum it enters and leave the pet drawn nowhere.

export function isFiniteNumber(value: unknown): value is number {
  return typeof value === "number" && Number.isFinite(value);
}

/** Physical pixels per logical pixel: only a finite number above 0 can be one. */
export function isPixelRatio(value: unknown): value is number {
  return isFiniteNumber(value) && value > 0;
}

/** `value` when it is a finite number, `fallback` for anything else. */
export function finiteOr(value: unknown, fallback: number): number {
  return isFiniteNumber(value) ? value : fallback;
}
