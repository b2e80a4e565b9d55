import { pageBridge, type PageBridge, type Unlisten } from "../bridge";
import { COMMANDS } from "../bridge/commands";
import { EVENTS } from "../bridge/events";
import { HIDDEN_KEY } from "./record";
import { pageStorage, readItem, writeItem, type SettingsStorage } from "./storage";

export interface HiddenFlagStoreOptions {
  readonly bridge?: PageBridge;
  /** Standalone only: where the flag persists. Defaults to the page's local storage. */
  readonly storage?: SettingsStorage | null;
  /** Standalone only: where `storage` events from other pages arrive. Defaults to the window. */
  readonly storageEvents?: EventTarget | null;
}

export type HiddenListener = (hidden: boolean) => void;

function pageWindow(): EventTarget | null {
  return typeof window === "undefined" ? null : window;
}

/**
 * The page's view of whether the pet is hidden. Hosted, the host owns the state: the flag
 * follows its answer to `is_hidden` and its `pet-hidden` events, and `setPetHidden` only asks.
 * Standalone, the flag lives in local storage and follows other pages' writes to it.
 */
export class HiddenFlagStore {
  private flag: boolean;
  private readonly bridge: PageBridge;
  private readonly storage: SettingsStorage | null;
  private readonly storageEvents: EventTarget | null;
  private readonly listeners = new Set<HiddenListener>();

  constructor(options: HiddenFlagStoreOptions = {}) {
    this.bridge = options.bridge ?? pageBridge();
    this.storage = options.storage === undefined ? pageStorage() : options.storage;
    this.storageEvents = options.storageEvents === undefined ? pageWindow() : options.storageEvents;
    this.flag = this.bridge.hosted ? false : readItem(this.storage, HIDDEN_KEY) === "1";
  }

  get hidden(): boolean {
    return this.flag;
  }

  subscribe(listener: HiddenListener): Unlisten {
    this.listeners.add(listener);
    return () => {
      this.listeners.delete(listener);
    };
  }

  /**
   * Starts following the state. Hosted, it subscribes to `pet-hidden` before asking
   * `is_hidden`, so no change falls between the two; an answer that arrives after an event is
   * older than that event and is dropped.
   */
  connect(): Unlisten {
    return this.bridge.hosted ? this.followHost() : this.followStorage();
  }

  setPetHidden(hidden: boolean): void {
    if (this.bridge.hosted) {
      void this.bridge.invoke(COMMANDS.setHidden, { hidden });
      return;
    }
    writeItem(this.storage, HIDDEN_KEY, hidden ? "1" : "0");
    this.set(hidden);
  }

  private followHost(): Unlisten {
    let active = true;
    let heardEvent = false;
    const unlisten = this.bridge.listen(EVENTS.petHidden, (payload) => {
      if (typeof payload !== "boolean") return;
      heardEvent = true;
      this.set(payload);
    });
    void this.bridge.invoke(COMMANDS.isHidden).then((result) => {
      if (active && !heardEvent && result.ok && typeof result.value === "boolean") {
        this.set(result.value);
      }
    });
    return () => {
      active = false;
      unlisten();
    };
  }

  private followStorage(): Unlisten {
    const target = this.storageEvents;
    if (!target) return () => {};
    const onStorage = (event: Event) => {
      const { key, newValue, storageArea } = event as StorageEvent;
      // Writes to another storage area (session storage) say nothing about this flag.
      if (storageArea && this.storage && storageArea !== this.storage) return;
      // A null key is the whole storage being cleared, which removes the flag too.
      if (key !== null && key !== HIDDEN_KEY) return;
      this.set(key !== null && newValue === "1");
    };
    target.addEventListener("storage", onStorage);
    return () => target.removeEventListener("storage", onStorage);
  }

  private set(hidden: boolean): void {
    if (hidden === this.flag) return;
    this.flag = hidden;
    for (const listener of [...this.listeners]) listener(hidden);
  }
}
