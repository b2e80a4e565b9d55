import { isFiniteNumber } from "../bridge/finite";
import { readPlaces } from "./places";
import { DEFAULT_SETTINGS, type Settings } from "./record";

type Member = keyof Settings;

function fits(member: Member, value: unknown): boolean {
  const expected = typeof DEFAULT_SETTINGS[member];
  if (typeof value !== expected) return false;
  return expected !== "number" || isFiniteNumber(value);
}

/**
 * Puts the default back in place of every member whose value has the wrong type (a `null`
 * scale, a text nap time): such values come only from damaged storage or a faulty sender,
 * and would make the pet vanish or the arithmetic of the controls produce nonsense. Values
 * of the right type are kept as they are, out-of-range ones included, and members the
 * record does not define ride along untouched.
 */
export function repairSettings(record: object): Settings {
  const repaired: Record<string, unknown> = { ...record };
  for (const member of Object.keys(DEFAULT_SETTINGS) as Member[]) {
    if (member === "places") continue;
    if (!fits(member, repaired[member])) repaired[member] = DEFAULT_SETTINGS[member];
  }
  // A list of places keeps its well-formed entries (an older record has none).
  repaired.places = readPlaces(repaired.places);
  return repaired as unknown as Settings;
}
