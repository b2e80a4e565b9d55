// Where the user put the pet, remembered per arrangement of monitors: the laptop's own screen
// and the same laptop at a desk each keep their place. The list lives in the settings record,
// newest first, and comes from storage or another page, so nothing in it is trusted.
import { isFiniteNumber } from "../bridge/finite";
import { isPlainObject, type PetPlace } from "./record";

export type { PetPlace };

/** Arrangements a user goes between are few; older ones give way. */
export const MAX_PLACES = 8;
/** The longest arrangement name kept: a dozen monitors' worth. */
export const MAX_MONITORS_TEXT = 512;
/** Farther than any desktop reaches, in physical pixels either way. */
const MAX_COORDINATE = 1_000_000;

function readPlace(value: unknown): PetPlace | null {
  if (!isPlainObject(value)) return null;
  const { monitors, x, y } = value;
  if (typeof monitors !== "string" || monitors.length > MAX_MONITORS_TEXT) return null;
  if (!isFiniteNumber(x) || !isFiniteNumber(y) || Math.abs(x) > MAX_COORDINATE || Math.abs(y) > MAX_COORDINATE) {
    return null;
  }
  return { monitors, x, y };
}

/**
 * The places a stored or received value holds: the well-formed entries of a list, the first of
 * each arrangement, at most MAX_PLACES; anything else holds none. Pure.
 */
export function readPlaces(value: unknown): PetPlace[] {
  if (!Array.isArray(value)) return [];
  const places: PetPlace[] = [];
  for (const entry of value.slice(0, MAX_PLACES * 4)) {
    const place = readPlace(entry);
    if (place && !places.some((p) => p.monitors === place.monitors)) places.push(place);
    if (places.length === MAX_PLACES) break;
  }
  return places;
}

/**
 * Where the pet goes among monitors arranged as `monitors`: its place there, or else the last
 * place it had anywhere (the host moves it onto a monitor that exists); null when it never
 * had one. Pure.
 */
export function placeFor(places: readonly PetPlace[], monitors: string): PetPlace | null {
  return places.find((p) => p.monitors === monitors) ?? places[0] ?? null;
}

/** The list with `place` as the newest, replacing that arrangement's older one. Pure. */
export function rememberPlace(places: readonly PetPlace[], place: PetPlace): PetPlace[] {
  return [place, ...places.filter((p) => p.monitors !== place.monitors)].slice(0, MAX_PLACES);
}

/** Whether `place` is already what the list remembers for its arrangement. */
export function remembers(places: readonly PetPlace[], place: PetPlace): boolean {
  const kept = places.find((p) => p.monitors === place.monitors);
  return kept !== undefined && kept.x === place.x && kept.y === place.y && places[0] === kept;
}
