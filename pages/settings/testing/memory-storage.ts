import type { SettingsStorage } from "../storage";

/** Local storage in a map, recording every read and write; the settings tests' stand-in. */
export class MemoryStorage implements SettingsStorage {
  readonly items = new Map<string, string>();
  readonly reads: string[] = [];
  readonly writes: Array<[key: string, value: string]> = [];

  constructor(initial: Record<string, string> = {}) {
    for (const [key, value] of Object.entries(initial)) this.items.set(key, value);
  }

  getItem(key: string): string | null {
    this.reads.push(key);
    return this.items.get(key) ?? null;
  }

  setItem(key: string, value: string): void {
    this.writes.push([key, value]);
    this.items.set(key, value);
  }
}

/** Storage that refuses everything, as a browser with storage disabled does. */
export const refusingStorage: SettingsStorage = {
  getItem() {
    throw new DOMException("storage disabled", "SecurityError");
  },
  setItem() {
    throw new DOMException("quota exceeded", "QuotaExceededError");
  },
};
