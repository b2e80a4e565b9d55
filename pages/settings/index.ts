// The settings record, its storage and its synchronisation between pages; the hidden flag;
// demo actions. Everything reaches the host through ../bridge.
export type { Settings } from "./record";
export {
  DEFAULT_SETTINGS,
  DESK_COLOURS,
  HIDDEN_KEY,
  LEGACY_SETTINGS_KEYS,
  MIGRATED_MEMBERS,
  SETTINGS_KEY,
  defaultSettings,
} from "./record";
export type { SettingsStorage } from "./storage";
export { pageStorage } from "./storage";
export { normaliseSettings } from "./normalise";
export { loadSettings, settingsStored } from "./load";
export { saveSettings, type SaveTarget } from "./save";
export { SettingsStore, type SettingsListener, type SettingsStoreOptions } from "./store";
export { HiddenFlagStore, type HiddenFlagStoreOptions, type HiddenListener } from "./hidden-flag";
export { sendDemoAction } from "./demo";
export { useHiddenFlag, useSettingsStore, type HiddenFlagBinding, type SettingsBinding } from "./hooks";
