import { useEffect, useState } from "preact/hooks";
import { HiddenFlagStore, type HiddenFlagStoreOptions } from "./hidden-flag";
import type { Settings } from "./record";
import { SettingsStore, type SettingsStoreOptions } from "./store";

export interface SettingsBinding {
  readonly settings: Settings;
  readonly updateSettings: (partial: Partial<Settings>) => boolean;
  readonly store: SettingsStore;
}

/**
 * The page's settings store: loaded at the first render, following the incoming events from
 * right after it until the component goes away. The options are read at the first render only.
 */
export function useSettingsStore(options?: SettingsStoreOptions): SettingsBinding {
  const [store] = useState(() => new SettingsStore(options));
  const [settings, setSettings] = useState(() => store.current);
  useEffect(() => {
    const unsubscribe = store.subscribe(setSettings);
    const disconnect = store.connect();
    // Nothing can have changed between the first render and here, but be exact.
    setSettings(store.current);
    return () => {
      disconnect();
      unsubscribe();
    };
  }, [store]);
  return { settings, updateSettings: (partial) => store.updateSettings(partial), store };
}

export interface HiddenFlagBinding {
  readonly hidden: boolean;
  readonly setPetHidden: (hidden: boolean) => void;
}

/** The hidden flag; hosted, it asks the host right after the first render. */
export function useHiddenFlag(options?: HiddenFlagStoreOptions): HiddenFlagBinding {
  const [store] = useState(() => new HiddenFlagStore(options));
  const [hidden, setHidden] = useState(() => store.hidden);
  useEffect(() => {
    const unsubscribe = store.subscribe(setHidden);
    const disconnect = store.connect();
    setHidden(store.hidden);
    return () => {
      disconnect();
      unsubscribe();
    };
  }, [store]);
  return { hidden, setPetHidden: (value) => store.setPetHidden(value) };
}
