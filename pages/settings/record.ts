/** Where the pet window was put among monitors in one arrangement (settings/places.ts). */
export interface PetPlace {
  /** The arrangement of monitors, as the host names it. */
  readonly monitors: string;
  /** The pet window's top-left corner in physical pixels. */
  readonly x: number;
  readonly y: number;
}

/** The persisted settings of the pet, one flat record, members in storage order. */
export interface Settings {
  scale: number;
  animal: string;
  coatId: string;
  fur: string;
  eye: string;
  keyboardFrame: string;
  keyboardBase: string;
  keycap: string;
  accent: string;
  mouse: string;
  showKeycaps: boolean;
  sleepAfterSec: number;
  locked: boolean;
  opacity: number;
  /** Whether the pet steps aside while a full-screen program is active on its monitor. */
  hideDuringFullScreen: boolean;
  /** Where the pet window was put, per arrangement of monitors, newest first. */
  places: readonly PetPlace[];
}

/** The desk colours are not user settings: every load puts these back. */
export const DESK_COLOURS = Object.freeze({
  keyboardFrame: "#a9dcc6",
  keyboardBase: "#2b3a55",
  keycap: "#fbfaf6",
  accent: "#ff7a59",
  mouse: "#fbfaf6",
});

export const DEFAULT_SETTINGS: Readonly<Settings> = Object.freeze({
  scale: 1,
  animal: "cat",
  coatId: "black",
  fur: "#111111",
  eye: "#f08a3c",
  keyboardFrame: DESK_COLOURS.keyboardFrame,
  keyboardBase: DESK_COLOURS.keyboardBase,
  keycap: DESK_COLOURS.keycap,
  accent: DESK_COLOURS.accent,
  mouse: DESK_COLOURS.mouse,
  showKeycaps: true,
  sleepAfterSec: 45,
  locked: false,
  opacity: 1,
  hideDuringFullScreen: false,
  places: Object.freeze([]) as readonly PetPlace[],
});

/** A fresh, mutable copy of the defaults. */
export function defaultSettings(): Settings {
  return { ...DEFAULT_SETTINGS };
}

/** Where the record lives in local storage now. */
export const SETTINGS_KEY = "mimble.settings.v3";

/** Older homes of the record, newest first: read to migrate, never written or deleted. */
export const LEGACY_SETTINGS_KEYS = ["mimble.settings.v2", "mimble.settings.v1"] as const;

/** The only members taken from an older record; its colours are never carried over. */
export const MIGRATED_MEMBERS = [
  "scale",
  "animal",
  "coatId",
  "showKeycaps",
  "sleepAfterSec",
  "locked",
  "opacity",
] as const satisfies ReadonlyArray<keyof Settings>;

/** The standalone copy of the hidden flag ("1" hidden, "0" shown); hosted, the host owns it. */
export const HIDDEN_KEY = "mimble.hidden";

/** A JSON object (not null, not an array), whose members can be overlaid on a record. */
export function isPlainObject(value: unknown): value is Record<string, unknown> {
  return typeof value === "object" && value !== null && !Array.isArray(value);
}
