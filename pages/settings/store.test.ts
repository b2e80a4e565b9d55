import { describe, expect, it, vi } from "vitest";
import { createPageBridge, type MimbleBridge, type PageBridge } from "../bridge";
import { FakeHost } from "../bridge/testing/fake-host";
import { MemoryStorage, refusingStorage } from "./testing/memory-storage";
import { defaultSettings, type Settings } from "./record";
import { saveSettings } from "./save";
import { SettingsStore } from "./store";

const V3 = "mimble.settings.v3";

function hostedBridge(host: MimbleBridge): PageBridge {
  return createPageBridge({ host, localEvents: new EventTarget() });
}

function standaloneBridge(target = new EventTarget()): PageBridge {
  return createPageBridge({ host: null, localEvents: target });
}

function stored(storage: MemoryStorage): unknown {
  const text = storage.getItem(V3);
  return text === null ? null : JSON.parse(text);
}

type Mode = "hosted" | "standalone";

/** A store in either mode, with a log of storage writes and broadcasts in the order they happened. */
function setup(mode: Mode, initial: Record<string, string> = {}) {
  const log: string[] = [];
  const storage = new MemoryStorage(initial);
  const setItem = storage.setItem.bind(storage);
  storage.setItem = (key, value) => {
    log.push(`write ${key}`);
    setItem(key, value);
  };
  const host = new FakeHost("dashboard");
  const target = new EventTarget();
  const bridge = mode === "hosted" ? hostedBridge(host) : standaloneBridge(target);
  // What a page that reloads on the news would read at that moment.
  bridge.listen("settings-changed", (payload) => {
    const same = JSON.stringify(payload) === storage.getItem(V3);
    log.push(`broadcast, storage ${same ? "already holds it" : "differs"}`);
  });
  const store = new SettingsStore({ storage, bridge });
  return { store, storage, host, target, bridge, log };
}

describe("updateSettings", () => {
  it.each<Mode>(["hosted", "standalone"])("%s: writes storage first, then broadcasts, then the record is current", (mode) => {
    const { store, log, storage } = setup(mode);
    const disconnect = store.connect();
    const seen: Settings[] = [];
    store.subscribe((r) => seen.push(r));
    expect(store.updateSettings({ scale: 1.5, showKeycaps: false })).toBe(true);
    expect(log).toEqual([`write ${V3}`, "broadcast, storage already holds it"]);
    const expected = { ...defaultSettings(), scale: 1.5, showKeycaps: false };
    expect(store.current).toEqual(expected);
    expect(stored(storage)).toEqual(expected);
    expect(seen).toEqual([expected]);
    disconnect();
  });

  it.each([true, false])("stepping aside for full-screen programs turned %s is saved and broadcast like the others", (on) => {
    const { store, storage, host } = setup("hosted", { [V3]: JSON.stringify({ hideDuringFullScreen: !on }) });
    store.updateSettings({ hideDuringFullScreen: on });
    const expected = { ...defaultSettings(), hideDuringFullScreen: on };
    expect(stored(storage)).toEqual(expected);
    expect(host.emits()).toEqual([{ event: "settings-changed", payload: expected }]);
  });

  it("hosted, the broadcast goes through the host with the whole record", () => {
    const { store, host } = setup("hosted");
    store.updateSettings({ opacity: 0.5 });
    expect(host.emits()).toEqual([{ event: "settings-changed", payload: { ...defaultSettings(), opacity: 0.5 } }]);
  });

  it("standalone, the broadcast is a same-page event whose detail is the record", () => {
    const { store, target } = setup("standalone");
    const details: unknown[] = [];
    target.addEventListener("settings-changed", (e) => details.push((e as CustomEvent).detail));
    store.updateSettings({ sleepAfterSec: 90 });
    expect(details).toEqual([{ ...defaultSettings(), sleepAfterSec: 90 }]);
  });

  it.each<Mode>(["hosted", "standalone"])("%s: does not normalise, the caller's ids and colours stand", (mode) => {
    const { store, storage } = setup(mode);
    store.connect();
    // Loading would turn each of these into something else: a dog has no "black" coat, and
    // fur, eye and desk colours come from the coat and the defaults.
    const partial = { animal: "dog", coatId: "black", fur: "#010203", eye: "#040506", keycap: "#070809", accent: "#0a0b0c" };
    store.updateSettings(partial);
    expect(store.current).toEqual({ ...defaultSettings(), ...partial });
    expect(stored(storage)).toEqual({ ...defaultSettings(), ...partial });
  });

  it("a member given as undefined changes nothing", () => {
    const { store, storage } = setup("standalone");
    store.updateSettings({ scale: undefined, opacity: 0.4 });
    expect(store.current.scale).toBe(1);
    expect(stored(storage)).toMatchObject({ scale: 1, opacity: 0.4 });
  });

  it("after a migration the first change writes the current key only", () => {
    const { store, storage } = setup("standalone", { "mimble.settings.v1": JSON.stringify({ scale: 1.5, fur: "#ff0000" }) });
    expect(storage.writes).toEqual([]);
    store.updateSettings({ opacity: 0.8 });
    expect(storage.writes.map(([key]) => key)).toEqual([V3]);
    expect(stored(storage)).toEqual({ ...defaultSettings(), scale: 1.5, opacity: 0.8 });
    expect(storage.getItem("mimble.settings.v1")).toBe(JSON.stringify({ scale: 1.5, fur: "#ff0000" }));
  });

  it("members of another version are written back", () => {
    const { store, storage } = setup("standalone", { [V3]: JSON.stringify({ theme: "dark" }) });
    store.updateSettings({ scale: 2 });
    expect(stored(storage)).toMatchObject({ theme: "dark", scale: 2 });
  });

  it("a refused write is reported, and the pages still follow the change", () => {
    const host = new FakeHost();
    const store = new SettingsStore({ storage: refusingStorage, bridge: hostedBridge(host) });
    expect(store.current).toEqual(defaultSettings());
    expect(store.updateSettings({ scale: 2 })).toBe(false);
    expect(store.current.scale).toBe(2);
    expect(host.emits()).toHaveLength(1);
  });

  it("a failing emit is ignored", () => {
    const host = { ...new FakeHost(), label: "main", invoke: () => Promise.resolve(null), listen: () => () => {}, emit: () => { throw new Error("gone"); } };
    const storage = new MemoryStorage();
    const store = new SettingsStore({ storage, bridge: hostedBridge(host) });
    expect(() => store.updateSettings({ scale: 2 })).not.toThrow();
    expect(store.current.scale).toBe(2);
    expect(stored(storage)).toMatchObject({ scale: 2 });
  });
});

describe("saveSettings", () => {
  it("writes the whole record and broadcasts it", () => {
    const storage = new MemoryStorage();
    const host = new FakeHost();
    const record = { ...defaultSettings(), locked: true };
    expect(saveSettings(record, { storage, bridge: hostedBridge(host) })).toBe(true);
    expect(storage.writes).toEqual([[V3, JSON.stringify(record)]]);
    expect(host.emits()).toEqual([{ event: "settings-changed", payload: record }]);
  });

  it.each([
    { name: "broken JSON", text: '{"scale": 2', kept: true },
    { name: "a JSON text that is no record", text: "[1,2]", kept: true },
    { name: "a readable record", text: '{"scale": 2}', kept: false },
    { name: "an empty text", text: "", kept: false },
  ])("a stored record holding $name is kept aside under a dated key only when unreadable", ({ text, kept }) => {
    const storage = new MemoryStorage({ [V3]: text });
    const now = Date.UTC(2026, 11, 14, 5, 30);
    const record = defaultSettings();
    saveSettings(record, { storage, bridge: hostedBridge(new FakeHost()), now: () => now });
    const aside = `${V3}.unreadable-2026-12-14T05:30:00.000Z`;
    expect(storage.items.get(aside)).toBe(kept ? text : undefined);
    expect(storage.items.get(V3)).toBe(JSON.stringify(record));
    // Once replaced, the next save keeps nothing more aside.
    saveSettings(record, { storage, bridge: hostedBridge(new FakeHost()), now: () => now + 1000 });
    expect([...storage.items.keys()].filter((key) => key.includes("unreadable"))).toHaveLength(kept ? 1 : 0);
  });
});

describe("incoming settings-changed", () => {
  it.each<Mode>(["hosted", "standalone"])("%s: replaces the record whole, unnormalised, without writing", (mode) => {
    const { store, storage, host, target } = setup(mode);
    store.connect();
    const incoming = { ...defaultSettings(), animal: "dragon", coatId: "x", scale: 2.5, theme: "dark" };
    if (mode === "hosted") host.deliver("settings-changed", incoming);
    else target.dispatchEvent(new CustomEvent("settings-changed", { detail: incoming }));
    expect(store.current).toEqual(incoming);
    expect(storage.writes).toEqual([]);
  });

  it("an equal record, such as the page's own broadcast coming back, changes nothing", () => {
    const { store, host } = setup("hosted");
    store.connect();
    const seen = vi.fn();
    store.subscribe(seen);
    const before = store.current;
    host.deliver("settings-changed", JSON.parse(JSON.stringify(before)));
    expect(store.current).toBe(before);
    expect(seen).not.toHaveBeenCalled();
  });

  it.each([
    { name: "null", payload: null, expected: defaultSettings() },
    { name: "text", payload: "scale=2", expected: defaultSettings() },
    { name: "array", payload: [1], expected: defaultSettings() },
    { name: "a partial record", payload: { scale: 2 }, expected: { ...defaultSettings(), scale: 2 } },
    { name: "wrong types", payload: { ...defaultSettings(), scale: "big", locked: "yes", hideDuringFullScreen: "on" }, expected: defaultSettings() },
    { name: "a record from before full-screen hiding", payload: { scale: 2, locked: true }, expected: { ...defaultSettings(), scale: 2, locked: true } },
    { name: "full-screen hiding on", payload: { ...defaultSettings(), hideDuringFullScreen: true }, expected: { ...defaultSettings(), hideDuringFullScreen: true } },
  ])("a payload of $name never leaves an undrawable record", ({ payload, expected }) => {
    const { store, host } = setup("hosted");
    store.connect();
    host.deliver("settings-changed", payload);
    expect(store.current).toEqual(expected);
  });

  it("stops following after disconnect", () => {
    const { store, host } = setup("hosted");
    const before = host.listenerCount("settings-changed");
    const disconnect = store.connect();
    expect(host.listenerCount("settings-changed")).toBe(before + 1);
    expect(host.listenerCount("pet-locked")).toBe(1);
    disconnect();
    host.deliver("settings-changed", { ...defaultSettings(), scale: 2 });
    host.deliver("pet-locked", true);
    expect(store.current).toEqual(defaultSettings());
    expect(host.listenerCount("settings-changed")).toBe(before);
    expect(host.listenerCount("pet-locked")).toBe(0);
  });
});

describe("incoming pet-locked", () => {
  it.each([
    { held: false, payload: true, locked: true, writes: 1 },
    { held: true, payload: false, locked: false, writes: 1 },
    { held: false, payload: false, locked: false, writes: 0 },
    { held: true, payload: true, locked: true, writes: 0 },
    { held: false, payload: "true", locked: false, writes: 0 },
    { held: false, payload: 1, locked: false, writes: 0 },
    { held: false, payload: null, locked: false, writes: 0 },
  ])("holding $held, receiving $payload", ({ held, payload, locked, writes }) => {
    const { store, storage, host } = setup("hosted", { [V3]: JSON.stringify({ locked: held, scale: 2, theme: "dark" }) });
    store.connect();
    const seen = vi.fn();
    store.subscribe(seen);
    host.deliver("pet-locked", payload);
    expect(store.current.locked).toBe(locked);
    expect(storage.writes).toHaveLength(writes);
    // The whole record is written, members of another version included.
    if (writes) expect(stored(storage)).toEqual({ ...defaultSettings(), scale: 2, theme: "dark", locked });
    expect(seen).toHaveBeenCalledTimes(writes);
    expect(host.emits()).toEqual([]);
  });

  it("standalone, no pet-locked is followed", () => {
    const { store, target, storage } = setup("standalone");
    store.connect();
    target.dispatchEvent(new CustomEvent("pet-locked", { detail: true }));
    expect(store.current.locked).toBe(false);
    expect(storage.writes).toEqual([]);
  });
});
