import { describe, expect, it } from "vitest";
import { loadSettings } from "./load";
import { MemoryStorage, refusingStorage } from "./testing/memory-storage";
import { DEFAULT_SETTINGS, type Settings } from "./record";

const V3 = "mimble.settings.v3";
const V2 = "mimble.settings.v2";
const V1 = "mimble.settings.v1";

const DEFAULTS: Settings = {
  scale: 1,
  animal: "cat",
  coatId: "black",
  fur: "#111111",
  eye: "#f08a3c",
  keyboardFrame: "#a9dcc6",
  keyboardBase: "#2b3a55",
  keycap: "#fbfaf6",
  accent: "#ff7a59",
  mouse: "#fbfaf6",
  showKeycaps: true,
  sleepAfterSec: 45,
  locked: false,
  opacity: 1,
  hideDuringFullScreen: false,
  places: [],
};

const json = (value: unknown) => JSON.stringify(value);

describe("loadSettings", () => {
  it("the defaults are the documented record", () => {
    expect(DEFAULT_SETTINGS).toEqual(DEFAULTS);
    expect(Object.keys(DEFAULT_SETTINGS)).toEqual(Object.keys(DEFAULTS));
  });

  it.each<{ name: string; stored: Record<string, string>; expected: object }>([
    { name: "empty storage", stored: {}, expected: DEFAULTS },
    {
      name: "a current record is taken whole",
      stored: { [V3]: json({ ...DEFAULTS, animal: "bunny", coatId: "lop", scale: 1.25, opacity: 0.5, sleepAfterSec: 120, showKeycaps: false, locked: true }) },
      expected: { ...DEFAULTS, animal: "bunny", coatId: "lop", fur: "#e9c99e", eye: "#2f1d14", scale: 1.25, opacity: 0.5, sleepAfterSec: 120, showKeycaps: false, locked: true },
    },
    {
      name: "an unknown animal becomes the cat, keeping a cat coat id",
      stored: { [V3]: json({ animal: "dragon", coatId: "calico" }) },
      expected: { ...DEFAULTS, coatId: "calico", fur: "#f7f4ee", eye: "#c8a01e" },
    },
    {
      name: "an unknown animal with another animal's coat becomes the black cat",
      stored: { [V3]: json({ animal: "dragon", coatId: "golden" }) },
      expected: DEFAULTS,
    },
    {
      name: "a dog with a cat coat gets the golden coat",
      stored: { [V3]: json({ animal: "dog", coatId: "black" }) },
      expected: { ...DEFAULTS, animal: "dog", coatId: "golden", fur: "#e3a75a", eye: "#4a2c17" },
    },
    {
      name: "stored desk, fur and eye colours are replaced",
      stored: { [V3]: json({ animal: "dog", coatId: "corgi", fur: "#000000", eye: "#000000", keycap: "#123456", keyboardFrame: "#123456", accent: "#123456", keyboardBase: "#123456", mouse: "#123456" }) },
      expected: { ...DEFAULTS, animal: "dog", coatId: "corgi", fur: "#e7984b", eye: "#3a2314" },
    },
    { name: "a record from before stepping aside for full-screen programs reads as off", stored: { [V3]: json({ scale: 2, locked: true }) }, expected: { ...DEFAULTS, scale: 2, locked: true } },
    { name: "stepping aside for full-screen programs, stored on", stored: { [V3]: json({ hideDuringFullScreen: true }) }, expected: { ...DEFAULTS, hideDuringFullScreen: true } },
    { name: "stepping aside for full-screen programs, stored as a text", stored: { [V3]: json({ hideDuringFullScreen: "true" }) }, expected: DEFAULTS },
    { name: "no clamping on load", stored: { [V3]: json({ scale: 7, opacity: 0.01, sleepAfterSec: 5000 }) }, expected: { ...DEFAULTS, scale: 7, opacity: 0.01, sleepAfterSec: 5000 } },
    { name: "members of another version survive", stored: { [V3]: json({ scale: 2, theme: "dark", extra: { a: 1 } }) }, expected: { ...DEFAULTS, scale: 2, theme: "dark", extra: { a: 1 } } },
    { name: "a current JSON value that is not an object leaves the defaults", stored: { [V3]: "null", [V2]: json({ scale: 2 }) }, expected: DEFAULTS },
    { name: "a current JSON array leaves the defaults", stored: { [V3]: "[1,2]", [V2]: json({ scale: 2 }) }, expected: DEFAULTS },
    { name: "a corrupt current text gives the defaults without the older keys", stored: { [V3]: "{scale:2", [V2]: json({ scale: 2 }), [V1]: json({ scale: 3 }) }, expected: DEFAULTS },
    { name: "an empty current text counts as missing", stored: { [V3]: "", [V2]: json({ scale: 2 }) }, expected: { ...DEFAULTS, scale: 2 } },
    {
      name: "only v1: scale kept, colours come from the coat",
      stored: { [V1]: json({ scale: 1.5, fur: "#ff0000", eye: "#ff0000", accent: "#ff0000" }) },
      expected: { ...DEFAULTS, scale: 1.5 },
    },
    {
      name: "v2 wins over v1, which is ignored entirely",
      stored: { [V2]: json({ scale: 2 }), [V1]: json({ scale: 1.5, sleepAfterSec: 90, animal: "dog" }) },
      expected: { ...DEFAULTS, scale: 2 },
    },
    { name: "an empty v2 text falls through to v1", stored: { [V2]: "", [V1]: json({ sleepAfterSec: 90 }) }, expected: { ...DEFAULTS, sleepAfterSec: 90 } },
    {
      name: "exactly the seven members are migrated, presence deciding",
      stored: { [V2]: json({ scale: 0.5, animal: "dog", coatId: "dalmatian", showKeycaps: false, sleepAfterSec: 10, locked: true, opacity: 0.3, theme: "dark", fur: "#ff0000", hideDuringFullScreen: true }) },
      expected: { ...DEFAULTS, scale: 0.5, animal: "dog", coatId: "dalmatian", fur: "#fbfaf6", eye: "#3a2314", showKeycaps: false, sleepAfterSec: 10, locked: true, opacity: 0.3 },
    },
    { name: "a corrupt v2 text gives the defaults", stored: { [V2]: "not json", [V1]: json({ scale: 2 }) }, expected: DEFAULTS },
    { name: "an older JSON value that is not an object gives the defaults", stored: { [V2]: "42" }, expected: DEFAULTS },
    { name: "an older JSON null gives the defaults", stored: { [V1]: "null" }, expected: DEFAULTS },
    {
      name: "members of the wrong type get their default, the others stay",
      stored: { [V3]: json({ scale: null, opacity: "0.5", sleepAfterSec: "30", showKeycaps: "yes", locked: 1, animal: 5, coatId: null }) },
      expected: DEFAULTS,
    },
    {
      name: "wrong types in an older record are repaired as well",
      stored: { [V1]: json({ scale: null, locked: true }) },
      expected: { ...DEFAULTS, locked: true },
    },
  ])("$name", ({ stored, expected }) => {
    const storage = new MemoryStorage(stored);
    expect(loadSettings(storage)).toEqual(expected);
    expect(storage.writes).toEqual([]);
  });

  // An older key is read only when every newer key is missing or empty.
  it.each<{ name: string; stored: Record<string, string>; reads: string[] }>([
    { name: "a current text", stored: { [V3]: json({ scale: 2 }), [V2]: json({}), [V1]: json({}) }, reads: [V3] },
    { name: "a corrupt current text", stored: { [V3]: "{", [V2]: json({}), [V1]: json({}) }, reads: [V3] },
    { name: "v2 behind an empty current text", stored: { [V3]: "", [V2]: json({ scale: 2 }), [V1]: json({}) }, reads: [V3, V2] },
    { name: "v1 behind a missing v2", stored: { [V1]: json({ scale: 2 }) }, reads: [V3, V2, V1] },
    { name: "v1 behind an empty v2", stored: { [V2]: "", [V1]: json({ scale: 2 }) }, reads: [V3, V2, V1] },
    { name: "nothing stored", stored: {}, reads: [V3, V2, V1] },
  ])("reads only the keys it needs: $name", ({ stored, reads }) => {
    const storage = new MemoryStorage(stored);
    loadSettings(storage);
    expect(storage.reads).toEqual(reads);
  });

  it("v2 is used even when v1 cannot be read", () => {
    const storage = new MemoryStorage({ [V2]: json({ scale: 2 }) });
    const getItem = storage.getItem.bind(storage);
    storage.getItem = (key) => {
      if (key === V1) throw new DOMException("unreadable", "SecurityError");
      return getItem(key);
    };
    expect(loadSettings(storage)).toEqual({ ...DEFAULTS, scale: 2 });
  });

  it("keeps a stored __proto__ member as plain data", () => {
    const record = loadSettings(new MemoryStorage({ [V3]: '{"__proto__":{"locked":true},"scale":2}' }));
    expect(Object.getPrototypeOf(record)).toBe(Object.prototype);
    expect(record.locked).toBe(false);
    expect(record.scale).toBe(2);
    expect(({} as { locked?: unknown }).locked).toBeUndefined();
  });

  it.each([
    { name: "no storage at all", storage: null },
    { name: "storage that throws", storage: refusingStorage },
  ])("$name gives the defaults", ({ storage }) => {
    expect(loadSettings(storage)).toEqual(DEFAULTS);
  });

  it("hands out a fresh record each time", () => {
    const storage = new MemoryStorage();
    const a = loadSettings(storage);
    a.scale = 2;
    expect(loadSettings(storage).scale).toBe(1);
    expect(DEFAULT_SETTINGS.scale).toBe(1);
  });
});
