import { pageBridge, type PageBridge } from "../bridge";
import { SETTINGS_CHANGED, SETTINGS_KEY, type Settings } from "./record";
import { pageStorage, writeItem, type SettingsStorage } from "./storage";

export interface SaveTarget {
  readonly storage: SettingsStorage | null;
  readonly bridge: PageBridge;
}

function defaultTarget(): SaveTarget {
  return { storage: pageStorage(), bridge: pageBridge() };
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
  const saved = text !== null && writeItem(target.storage, SETTINGS_KEY, text);
  target.bridge.emit(SETTINGS_CHANGED, record);
  return saved;
}
