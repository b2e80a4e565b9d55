import { describe, expect, it, vi } from "vitest";
import { createPageBridge, type PageBridge } from "../bridge";
import { FakeHost } from "../bridge/testing/fake-host";
import { HiddenFlagStore } from "./hidden-flag";
import { MemoryStorage, refusingStorage } from "./testing/memory-storage";
import type { SettingsStorage } from "./storage";

const flush = () => new Promise((resolve) => setTimeout(resolve, 0));

function hosted(host: FakeHost): PageBridge {
  return createPageBridge({ host, localEvents: new EventTarget() });
}

function storageEvent(init: { key: string | null; newValue: string | null; storageArea?: SettingsStorage | null }): Event {
  return Object.assign(new Event("storage"), { storageArea: null, oldValue: null, ...init });
}

describe("HiddenFlagStore, hosted", () => {
  it.each([
    { name: "hidden", answer: () => true, expected: true },
    { name: "shown", answer: () => false, expected: false },
    { name: "a failure", answer: () => Promise.reject("is_hidden failed"), expected: false },
    { name: "a non-boolean answer", answer: () => "yes", expected: false },
  ])("is_hidden answering $name gives $expected", async ({ answer, expected }) => {
    const host = new FakeHost("main", { is_hidden: answer });
    const store = new HiddenFlagStore({ bridge: hosted(host) });
    expect(store.hidden).toBe(false);
    store.connect();
    await flush();
    expect(store.hidden).toBe(expected);
    expect(host.calls).toEqual([{ kind: "listen", event: "pet-hidden" }, { kind: "invoke", cmd: "is_hidden" }]);
  });

  it("never touches local storage", async () => {
    const storage = new MemoryStorage({ "mimble.hidden": "1" });
    const host = new FakeHost("main", { is_hidden: () => false, set_hidden: () => null });
    const storageEvents = new EventTarget();
    const store = new HiddenFlagStore({ bridge: hosted(host), storage, storageEvents });
    expect(store.hidden).toBe(false);
    store.connect();
    store.setPetHidden(true);
    await flush();
    storageEvents.dispatchEvent(storageEvent({ key: "mimble.hidden", newValue: "1", storageArea: storage }));
    expect(store.hidden).toBe(false);
    expect(storage.reads).toEqual([]);
    expect(storage.writes).toEqual([]);
  });

  it("follows pet-hidden events, ignoring payloads that are not booleans", async () => {
    const host = new FakeHost("main", { is_hidden: () => false });
    const store = new HiddenFlagStore({ bridge: hosted(host) });
    const seen: boolean[] = [];
    store.subscribe((h) => seen.push(h));
    store.connect();
    await flush();
    for (const payload of [true, "false", null, false, false, true]) host.deliver("pet-hidden", payload);
    expect(seen).toEqual([true, false, true]);
  });

  it("setPetHidden only asks; the flag moves when the host reports it", async () => {
    const host = new FakeHost("main", { is_hidden: () => false, set_hidden: () => null });
    const store = new HiddenFlagStore({ bridge: hosted(host) });
    store.connect();
    await flush();
    store.setPetHidden(true);
    await flush();
    expect(store.hidden).toBe(false);
    expect(host.invokes()).toEqual([{ cmd: "is_hidden" }, { cmd: "set_hidden", args: { hidden: true } }]);
    host.deliver("pet-hidden", true);
    expect(store.hidden).toBe(true);
  });

  it("a failing set_hidden is ignored", async () => {
    const unhandled = vi.fn();
    process.on("unhandledRejection", unhandled);
    const host = new FakeHost("main", { is_hidden: () => true });
    const store = new HiddenFlagStore({ bridge: hosted(host) });
    store.connect();
    store.setPetHidden(false);
    await flush();
    process.off("unhandledRejection", unhandled);
    expect(store.hidden).toBe(true);
    expect(unhandled).not.toHaveBeenCalled();
  });

  it("an is_hidden answer overtaken by a pet-hidden event is dropped", async () => {
    let answer!: (value: boolean) => void;
    const host = new FakeHost("main", { is_hidden: () => new Promise<boolean>((r) => (answer = r)) });
    const store = new HiddenFlagStore({ bridge: hosted(host) });
    store.connect();
    host.deliver("pet-hidden", true);
    answer(false);
    await flush();
    expect(store.hidden).toBe(true);
  });

  it("after disconnect neither the answer nor events change the flag", async () => {
    let answer!: (value: boolean) => void;
    const host = new FakeHost("main", { is_hidden: () => new Promise<boolean>((r) => (answer = r)) });
    const store = new HiddenFlagStore({ bridge: hosted(host) });
    const disconnect = store.connect();
    disconnect();
    answer(true);
    host.deliver("pet-hidden", true);
    await flush();
    expect(store.hidden).toBe(false);
    expect(host.listenerCount("pet-hidden")).toBe(0);
  });
});

describe("HiddenFlagStore, standalone", () => {
  function standalone(initial: Record<string, string> = {}) {
    const storage = new MemoryStorage(initial);
    const events = new EventTarget();
    const bridge = createPageBridge({ host: null, localEvents: new EventTarget() });
    const store = new HiddenFlagStore({ bridge, storage, storageEvents: events });
    return { storage, events, store };
  }

  it.each<{ stored: Record<string, string>; expected: boolean }>([
    { stored: { "mimble.hidden": "1" }, expected: true },
    { stored: { "mimble.hidden": "0" }, expected: false },
    { stored: { "mimble.hidden": "true" }, expected: false },
    { stored: {}, expected: false },
  ])("starts from storage $stored", ({ stored, expected }) => {
    expect(standalone(stored).store.hidden).toBe(expected);
  });

  it("starts shown when storage refuses", () => {
    const bridge = createPageBridge({ host: null, localEvents: new EventTarget() });
    const store = new HiddenFlagStore({ bridge, storage: refusingStorage, storageEvents: null });
    expect(store.hidden).toBe(false);
    store.setPetHidden(true);
    expect(store.hidden).toBe(true);
  });

  it.each([
    { value: true, text: "1" },
    { value: false, text: "0" },
  ])("setPetHidden($value) writes $text and sets the flag at once", ({ value, text }) => {
    const { storage, store } = standalone({ "mimble.hidden": value ? "0" : "1" });
    store.setPetHidden(value);
    expect(store.hidden).toBe(value);
    expect(storage.writes).toEqual([["mimble.hidden", text]]);
  });

  it.each([
    { name: "another page hides", start: "0", event: { key: "mimble.hidden", newValue: "1" }, expected: true },
    { name: "another page shows", start: "1", event: { key: "mimble.hidden", newValue: "0" }, expected: false },
    { name: "the key is removed", start: "1", event: { key: "mimble.hidden", newValue: null }, expected: false },
    { name: "storage is cleared", start: "1", event: { key: null, newValue: null }, expected: false },
    { name: "another key changes", start: "1", event: { key: "mimble.settings.v3", newValue: "{}" }, expected: true },
    { name: "a session-storage write", start: "0", event: { key: "mimble.hidden", newValue: "1", storageArea: new MemoryStorage() }, expected: false },
  ])("$name", ({ start, event, expected }) => {
    const { events, store } = standalone({ "mimble.hidden": start });
    store.connect();
    events.dispatchEvent(storageEvent(event));
    expect(store.hidden).toBe(expected);
  });

  it("a notification naming this very storage area counts", () => {
    const { events, store, storage } = standalone({ "mimble.hidden": "0" });
    store.connect();
    events.dispatchEvent(storageEvent({ key: "mimble.hidden", newValue: "1", storageArea: storage }));
    expect(store.hidden).toBe(true);
  });

  it("stops following storage after disconnect", () => {
    const { events, store } = standalone({ "mimble.hidden": "0" });
    const disconnect = store.connect();
    disconnect();
    events.dispatchEvent(storageEvent({ key: "mimble.hidden", newValue: "1" }));
    expect(store.hidden).toBe(false);
  });

  it("never asks a host: no is_hidden, no set_hidden", async () => {
    const bridge = createPageBridge({ host: null, localEvents: new EventTarget() });
    const invoke = vi.spyOn(bridge, "invoke");
    const storage = new MemoryStorage({ "mimble.hidden": "1" });
    const store = new HiddenFlagStore({ bridge, storage, storageEvents: new EventTarget() });
    store.connect();
    store.setPetHidden(false);
    store.setPetHidden(true);
    await flush();
    expect(invoke).not.toHaveBeenCalled();
    expect(storage.writes).toEqual([["mimble.hidden", "0"], ["mimble.hidden", "1"]]);
    expect(store.hidden).toBe(true);
  });
});
