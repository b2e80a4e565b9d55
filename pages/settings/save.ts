import { pageBridge, type PageBridge } from "../bridge";
import { EVENTS } from "../bridge/events";
import { SETTINGS_KEY, isPlainObject, type Settings } from "./record";
import { pageStorage, readItem, writeItem, type SettingsStorage } from "./storage";

export interface SaveTarget {
  readonly storage: SettingsStorage | null;
  readonly bridge: PageBridge;
  /** Wall-clock time in ms since the epoch; dates a record kept aside. */
  readonly now?: () => number;
}

function defaultTarget(): SaveTarget {
  return { storage: pageStorage(), bridge: pageBridge() };
}

/** Whether a stored text is one the load would read as a record. */
function readable(text: string): boolean {
  try {
    return isPlainObject(JSON.parse(text));
  } catch {
    return false;
  }
}

/** The key an unreadable record is kept under, dated so that a second one never overwrites it. */
export function keptAsideKey(now: number): string {
  return `${SETTINGS_KEY}.unreadable-${new Date(now).toISOString()}`;
}

/**
 * A stored record the load could not read was someone's settings: before the first save
 * replaces it, it is kept beside the new one, so a damaged file can still be mended by hand.
 */
function keepUnreadableAside(storage: SettingsStorage | null, now: () => number): void {
  const text = readItem(storage, SETTINGS_KEY);
  if (text === null || text === "" || readable(text)) return;
  writeItem(storage, keptAsideKey(now()), text);
}

/** The record as stored: JSON text, or null when it cannot be written as JSON. */
function settingsText(record: Settings): string | null {
  try {
    return JSON.stringify(record);
  } catch {
    return null;
  }
}

/**
 * Writes the whole record under the current key, then tells every page (hosted: every window,
 * this one included; standalone: this page). The write comes first so that a page that reloads
 * on the news reads the new record. Returns whether the record reached storage: when it did
 * not (storage full or disabled) the pages still follow the change, which then lasts only until
 * they reload.
 */
export function saveSettings(record: Settings, target: SaveTarget = defaultTarget()): boolean {
  const text = settingsText(record);
  if (text !== null) keepUnreadableAside(target.storage, target.now ?? Date.now);
  const saved = text !== null && writeItem(target.storage, SETTINGS_KEY, text);
  target.bridge.emit(EVENTS.settingsChanged, record);
  return saved;
}
