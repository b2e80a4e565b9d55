/** The part of the web platform's local storage the settings use; tests hand in a map. */
export type SettingsStorage = Pick<Storage, "getItem" | "setItem">;

/**
 * The page's local storage, or null where there is none. Merely touching `localStorage`
 * throws in some browsers when storage is disabled, hence the guard.
 */
export function pageStorage(): SettingsStorage | null {
  try {
    return typeof window === "undefined" ? null : (window.localStorage ?? null);
  } catch {
    return null;
  }
}

/** Writes one value; false when storage is missing or refuses (quota, privacy mode). */
export function writeItem(storage: SettingsStorage | null, key: string, value: string): boolean {
  if (!storage) return false;
  try {
    storage.setItem(key, value);
    return true;
  } catch {
    return false;
  }
}

/** Reads one value; null when storage is missing or refuses. */
export function readItem(storage: SettingsStorage | null, key: string): string | null {
  if (!storage) return null;
  try {
    const value = storage.getItem(key);
    return typeof value === "string" ? value : null;
  } catch {
    return null;
  }
}
