// @vitest-environment happy-dom
import { afterEach, describe, expect, it } from "vitest";
import { FakeHost } from "./fake-host";
import { emit, invoke, isHosted, listen, windowLabel } from "./index";

type HostScope = { __MIMBLE__?: unknown };

afterEach(() => {
  delete (window as HostScope).__MIMBLE__;
});

describe("the running page's bridge", () => {
  it.each([
    { name: "no host object", injected: undefined, hosted: false, label: null },
    { name: "null", injected: null, hosted: false, label: null },
    { name: "not an object", injected: "main", hosted: false, label: null },
    { name: "the host's object", injected: new FakeHost("dashboard"), hosted: true, label: "dashboard" },
  ])("$name", ({ injected, hosted, label }) => {
    if (injected !== undefined) (window as HostScope).__MIMBLE__ = injected;
    expect(isHosted()).toBe(hosted);
    expect(windowLabel()).toBe(label);
  });

  it("standalone, emit and listen use window events", () => {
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
    (window as HostScope).__MIMBLE__ = host;
    expect(await invoke("is_hidden")).toEqual({ ok: true, value: false });
    emit("pet-demo", "boop");
    expect(host.calls).toEqual([
      { kind: "invoke", cmd: "is_hidden" },
      { kind: "emit", event: "pet-demo", payload: "boop" },
    ]);
  });
});
