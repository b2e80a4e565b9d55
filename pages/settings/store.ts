import { pageBridge, type PageBridge, type Unlisten } from "../bridge";
import { loadSettings } from "./load";
import { EVENTS } from "../bridge/events";
import { SETTINGS_KEY, defaultSettings, isPlainObject, type Settings } from "./record";
import { repairSettings } from "./repair";
import { saveSettings } from "./save";
import { pageStorage, writeItem, type SettingsStorage } from "./storage";

export interface SettingsStoreOptions {
  /** Defaults to the page's local storage. */
  readonly storage?: SettingsStorage | null;
  /** Defaults to the running page's bridge. */
  readonly bridge?: PageBridge;
}

export type SettingsListener = (record: Settings) => void;

/** Members of a partial record that carry a value: `{ scale: undefined }` changes nothing. */
function definedMembers(partial: Partial<Settings>): Partial<Settings> {
  return Object.fromEntries(
    Object.entries(partial).filter(([, value]) => value !== undefined),
  ) as Partial<Settings>;
}

function sameRecord(a: Settings, b: Settings): boolean {
  try {
    return JSON.stringify(a) === JSON.stringify(b);
  } catch {
    return false;
  }
}

/**
 * One page's copy of the settings record. It is loaded when the store is made and never
 * re-read from storage; it changes through `updateSettings` and, once `connect` has run, through
 * `settings-changed` from any page and (hosted) `pet-locked` from the host.
 */
export class SettingsStore {
  private record: Settings;
  private readonly storage: SettingsStorage | null;
  private readonly bridge: PageBridge;
  private readonly listeners = new Set<SettingsListener>();

  constructor(options: SettingsStoreOptions = {}) {
    this.storage = options.storage === undefined ? pageStorage() : options.storage;
    this.bridge = options.bridge ?? pageBridge();
    this.record = loadSettings(this.storage);
  }

  get current(): Settings {
    return this.record;
  }

  /** Calls `listener` with every new current record. */
  subscribe(listener: SettingsListener): Unlisten {
    this.listeners.add(listener);
    return () => {
      this.listeners.delete(listener);
    };
  }

  /**
   * Overlays `partial` on the current record (no normalisation: callers set animal, coat, fur
   * and eye together), saves and broadcasts it, and makes it current. Returns whether the
   * record reached storage.
   */
  updateSettings(partial: Partial<Settings>): boolean {
    const next: Settings = { ...this.record, ...definedMembers(partial) };
    const saved = saveSettings(next, { storage: this.storage, bridge: this.bridge });
    this.replace(next);
    return saved;
  }

  /** Follows the incoming events; returns the function that stops following them. */
  connect(): Unlisten {
    const stops = [this.bridge.listen(EVENTS.settingsChanged, (payload) => this.receiveSettings(payload))];
    // Only the host sends `pet-locked`; standalone there is nothing to follow.
    if (this.bridge.hosted) {
      stops.push(this.bridge.listen(EVENTS.petLocked, (payload) => this.receiveLocked(payload)));
    }
    return () => {
      for (const stop of stops.splice(0)) stop();
    };
  }

  /**
   * The sender has already written the record, so it is taken as received, unnormalised.
   * Whatever is not an object is dropped, and a member missing or of the wrong type gets its
   * default, so a faulty sender cannot hand the figures a record they cannot draw.
   */
  private receiveSettings(payload: unknown): void {
    if (!isPlainObject(payload)) return;
    this.replace(repairSettings({ ...defaultSettings(), ...payload }));
  }

  /** The host changed click-through: keep the persisted copy in step, without a broadcast. */
  private receiveLocked(payload: unknown): void {
    if (typeof payload !== "boolean" || payload === this.record.locked) return;
    const next: Settings = { ...this.record, locked: payload };
    try {
      writeItem(this.storage, SETTINGS_KEY, JSON.stringify(next));
    } catch {
      // A record that cannot be written as JSON stays current in this page only.
    }
    this.replace(next);
  }

  /**
   * Every page hears its own broadcast (hosted through the host, standalone at once, inside
   * `updateSettings`): an equal record is not worth telling the listeners about again.
   */
  private replace(next: Settings): void {
    if (next === this.record || sameRecord(next, this.record)) return;
    this.record = next;
    for (const listener of [...this.listeners]) listener(next);
  }
}
