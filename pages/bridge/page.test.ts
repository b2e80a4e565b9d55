// @vitest-environment happy-dom
import { afterEach, describe, expect, it, vi } from "vitest";
import { FakeHost } from "./testing/fake-host";

type HostScope = { __MIMBLE__?: unknown };

afterEach(() => {
  delete (window as HostScope).__MIMBLE__;
});

/** The bridge module as a page that loads now gets it, with `injected` put in place first. */
async function loadPage(injected?: unknown): Promise<typeof import("./index")> {
  if (injected !== undefined) (window as HostScope).__MIMBLE__ = injected;
  vi.resetModules();
  return import("./index");
}

describe("the running page's bridge", () => {
  it.each([
    { name: "no host object", injected: undefined, hosted: false, label: null },
    { name: "null", injected: null, hosted: false, label: null },
    { name: "not an object", injected: "main", hosted: false, label: null },
    { name: "the host's object", injected: new FakeHost("dashboard"), hosted: true, label: "dashboard" },
  ])("$name", async ({ injected, hosted, label }) => {
    const { isHosted, pageBridge } = await loadPage(injected);
    expect(isHosted()).toBe(hosted);
    expect(pageBridge().label).toBe(label);
  });

  it("the mode is decided once, when the page loads", async () => {
    const standalonePage = await loadPage();
    const host = new FakeHost("main", { is_hidden: () => true });
    (window as HostScope).__MIMBLE__ = host;
    expect(standalonePage.isHosted()).toBe(false);
    expect(standalonePage.pageBridge().label).toBeNull();
    expect((await standalonePage.invoke("is_hidden")).ok).toBe(false);
    standalonePage.emit("pet-demo", "boop");
    expect(host.calls).toEqual([]);

    const hostedPage = await loadPage(host);
    delete (window as HostScope).__MIMBLE__;
    expect(hostedPage.isHosted()).toBe(true);
    expect(await hostedPage.invoke("is_hidden")).toEqual({ ok: true, value: true });
  });

  it("standalone, emit and listen use window events", async () => {
    const { emit, listen } = await loadPage();
    const seen: unknown[] = [];
    const unlisten = listen("settings-changed", (p) => seen.push(p));
    const raw: unknown[] = [];
    const rawListener = (e: Event) => raw.push((e as CustomEvent).detail);
    window.addEventListener("settings-changed", rawListener);
    emit("settings-changed", { scale: 2 });
    unlisten();
    window.removeEventListener("settings-changed", rawListener);
    expect(seen).toEqual([{ scale: 2 }]);
    expect(raw).toEqual([{ scale: 2 }]);
  });

  it("hosted, calls go to window.__MIMBLE__", async () => {
    const host = new FakeHost("main", { is_hidden: () => false });
    const { emit, invoke } = await loadPage(host);
    expect(await invoke("is_hidden")).toEqual({ ok: true, value: false });
    emit("pet-demo", "boop");
    expect(host.calls).toEqual([
      { kind: "invoke", cmd: "is_hidden" },
      { kind: "emit", event: "pet-demo", payload: "boop" },
    ]);
  });
});
