import { normaliseSettings } from "./normalise";
import {
  LEGACY_SETTINGS_KEYS,
  MIGRATED_MEMBERS,
  SETTINGS_KEY,
  defaultSettings,
  isPlainObject,
  type Settings,
} from "./record";
import { repairSettings } from "./repair";
import { pageStorage, type SettingsStorage } from "./storage";

/** Thrown inside `loadSettings` only; every failure of a load ends in the defaults. */
class UnreadableSettings extends Error {}

function fromCurrent(text: string): Settings {
  const parsed: unknown = JSON.parse(text);
  // Spreading (not Object.assign) keeps a stored "__proto__" member a plain data member.
  const merged = isPlainObject(parsed) ? { ...defaultSettings(), ...parsed } : defaultSettings();
  return normaliseSettings(repairSettings(merged));
}

function fromLegacy(text: string | null): Settings {
  const parsed: unknown = text === null ? {} : JSON.parse(text);
  if (!isPlainObject(parsed)) throw new UnreadableSettings("older record is not an object");
  const migrated: Record<string, unknown> = {};
  for (const member of MIGRATED_MEMBERS) {
    // Presence decides, not the value: a stored `false` or `0` is carried over too.
    if (Object.hasOwn(parsed, member)) migrated[member] = parsed[member];
  }
  return normaliseSettings(repairSettings({ ...defaultSettings(), ...migrated }));
}

function nonEmpty(storage: SettingsStorage, key: string): string | null {
  const text = storage.getItem(key);
  return typeof text === "string" && text !== "" ? text : null;
}

/**
 * The text of the newest older key that holds one. Each key is read only when every newer one
 * is missing or empty, so an older key behind a usable one is never touched.
 */
function newestOlderText(storage: SettingsStorage): string | null {
  for (const key of LEGACY_SETTINGS_KEYS) {
    const text = nonEmpty(storage, key);
    if (text !== null) return text;
  }
  return null;
}

/**
 * The page's settings record: the current key if it holds a text, else the newest older key
 * migrated, else the defaults. Never throws: missing or refusing storage and corrupt texts
 * give the defaults (a corrupt current text does not fall back to the older keys). Nothing is
 * written; a migrated record reaches the current key at the first save.
 */
export function loadSettings(storage: SettingsStorage | null = pageStorage()): Settings {
  try {
    if (!storage) return defaultSettings();
    const current = nonEmpty(storage, SETTINGS_KEY);
    if (current !== null) return fromCurrent(current);
    return fromLegacy(newestOlderText(storage));
  } catch {
    return defaultSettings();
  }
}

/**
 * Whether any record is stored, current or older: none means Mimble has never run here (or its
 * settings were deleted), the one time it introduces itself. A storage that refuses to be read
 * counts as holding one, so a broken storage never shows the introduction on every start.
 */
export function settingsStored(storage: SettingsStorage | null = pageStorage()): boolean {
  try {
    if (!storage) return true;
    return [SETTINGS_KEY, ...LEGACY_SETTINGS_KEYS].some((key) => nonEmpty(storage, key) !== null);
  } catch {
    return true;
  }
}
