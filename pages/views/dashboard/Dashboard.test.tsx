// @vitest-environment happy-dom
import { render } from "preact";
import { act } from "preact/test-utils";
import { afterEach, describe, expect, it } from "vitest";
import { createPageBridge, type PageBridge } from "../../bridge";
import { FakeHost } from "../../bridge/testing/fake-host";
import { DEMO_ACTIONS } from "../../engine/demo";
import { MemoryStorage } from "../../settings/testing/memory-storage";
import { Dashboard } from "./Dashboard";

const SETTINGS_KEY = "mimble.settings.v3";
const flush = () => new Promise<void>((resolve) => setTimeout(resolve, 0));

let root: HTMLElement | undefined;
afterEach(() => {
  if (root) act(() => render(null, root!));
  root?.remove();
  root = undefined;
});

interface Opened {
  el: HTMLElement;
  storage: MemoryStorage;
  /** The record as last saved. */
  saved(): Record<string, unknown>;
  click(selector: string, text?: string): void;
  byText(selector: string, text: string): HTMLElement;
  title(): string;
}

function open(stored: Record<string, unknown> = {}, bridge?: PageBridge): Opened {
  const storage = new MemoryStorage({ [SETTINGS_KEY]: JSON.stringify(stored) });
  const el = (root = document.body.appendChild(document.createElement("div")));
  act(() => render(<Dashboard storage={storage} bridge={bridge ?? standalone()} />, el));
  const byText = (selector: string, text: string) => {
    const found = [...el.querySelectorAll<HTMLElement>(selector)].find((e) => e.textContent?.trim().startsWith(text));
    if (!found) throw new Error(`no ${selector} reading ${text}`);
    return found;
  };
  return {
    el,
    storage,
    saved: () => JSON.parse(storage.items.get(SETTINGS_KEY)!),
    click(selector, text) {
      const target = text === undefined ? el.querySelector<HTMLElement>(selector)! : byText(selector, text);
      act(() => target.click());
    },
    byText,
    title: () => el.querySelector(".mb-title")!.textContent!,
  };
}

function standalone(): PageBridge {
  return createPageBridge({ host: null, localEvents: new EventTarget() });
}

function hosted(host: FakeHost): PageBridge {
  return createPageBridge({ host, localEvents: new EventTarget() });
}

describe("Dashboard: animals and coats", () => {
  it("picking the dog while the cat wears Snowdrop dresses it in its default coat", () => {
    const d = open({ animal: "cat", coatId: "white" });
    expect(d.title()).toBe("Snowdrop cat");
    d.click(".mb-animal", "Dog");
    expect(d.saved()).toMatchObject({ animal: "dog", coatId: "golden", fur: "#e3a75a", eye: "#4a2c17" });
    expect(d.title()).toBe("Golden dog");
    expect(d.byText(".mb-animal", "Dog").classList.contains("on")).toBe(true);
    expect(d.byText(".mb-animal", "Cat").classList.contains("on")).toBe(false);
    // The tiles are now the dog's, the default one marked.
    expect([...d.el.querySelectorAll(".mb-coat .name")].map((n) => n.textContent)).toEqual(["Golden", "Corgi", "Dalmatian", "Black lab"]);
    expect(d.el.querySelector(".mb-coat.on .name")!.textContent).toBe("Golden");
  });

  it("picking the animal already shown puts its coat back to the default", () => {
    const d = open({ animal: "bunny", coatId: "lop" });
    expect(d.title()).toBe("Lop bunny");
    d.click(".mb-animal", "Bunny");
    expect(d.saved()).toMatchObject({ animal: "bunny", coatId: "snow", fur: "#fbf8f3", eye: "#3a1e22" });
    expect(d.title()).toBe("Snow bunny");
  });

  it("a coat tile writes that coat with its own colours and marks it", () => {
    const d = open();
    expect(d.title()).toBe("Midnight cat");
    d.click(".mb-coat", "Patchwork");
    expect(d.saved()).toMatchObject({ animal: "cat", coatId: "calico", fur: "#f7f4ee", eye: "#c8a01e" });
    expect(d.title()).toBe("Patchwork cat");
    const selected = [...d.el.querySelectorAll(".mb-coat.on")];
    expect(selected.map((t) => t.textContent)).toEqual(["Patchwork"]);
    expect(selected[0]!.getAttribute("aria-pressed")).toBe("true");
  });

  it("draws each portrait from its own coat, back layer only, with ids no other drawing uses", () => {
    const d = open();
    for (const animal of ["Cat", "Dog", "Bunny"]) {
      d.click(".mb-animal", animal);
      const portraits = [...d.el.querySelectorAll<SVGSVGElement>(".mb-coat svg.portrait")];
      expect(portraits).toHaveLength(4);
      for (const p of portraits) {
        expect(p.getAttribute("viewBox")).toBe("100 -6 140 150");
        expect(p.querySelector(".mb-pet")).not.toBeNull();
        // No desk and no forelegs: the keyboard lies only in the live preview.
        expect(p.querySelector(".mb-keyboard")).toBeNull();
      }
      const ids = [...d.el.querySelectorAll("[id]")].map((e) => e.id);
      expect(new Set(ids).size).toBe(ids.length);
    }
  });
});

describe("Dashboard: settings", () => {
  function settingsTab(stored: Record<string, unknown> = {}, bridge?: PageBridge) {
    const d = open(stored, bridge);
    d.click("[role=tab]", "Settings");
    return d;
  }

  function slide(d: Opened, name: string, value: string) {
    const input = d.el.querySelector<HTMLInputElement>(`input[aria-label="${name}"]`)!;
    act(() => {
      input.value = value;
      input.dispatchEvent(new Event("input", { bubbles: true }));
    });
    return input;
  }

  it.each([
    ["Size", "1.25", "scale", 1.25, "125%"],
    ["Size", "2.5", "scale", 2.5, "250%"],
    ["Opacity", "0.3", "opacity", 0.3, "30% seen"],
    ["Nap after", "300", "sleepAfterSec", 300, "5m"],
    ["Nap after", "125", "sleepAfterSec", 125, "2m 5s"],
  ])("%s moved to %s saves %s = %d and reads %s", (name, value, member, number, label) => {
    const d = settingsTab();
    const input = slide(d, name, value);
    expect(d.saved()[member]).toBe(number);
    const slider = input.closest(".mb-slider")!;
    expect(slider.querySelector(".val")!.textContent).toBe(label);
    expect(input.getAttribute("aria-valuetext")).toBe(label);
  });

  it("fills each track up to its value and shows the size on the stage too", () => {
    const d = settingsTab({ scale: 1.5, opacity: 0.3, sleepAfterSec: 155 });
    const fills = [...d.el.querySelectorAll<HTMLInputElement>(".mb-slider input")].map((i) => i.style.getPropertyValue("--p"));
    expect(fills).toEqual(["50%", "0%", "50%"]);
    expect(d.el.querySelector(".mb-size")!.textContent).toBe("Size 150%");
  });

  it("switches report their state and write it: keycaps, click-through, hiding, full-screen apps", () => {
    const d = settingsTab();
    const checked = () => [...d.el.querySelectorAll("[role=switch]")].map((s) => s.getAttribute("aria-checked"));
    expect(checked()).toEqual(["true", "false", "false", "false"]);

    d.click(".mb-toggle", "Flying keycaps");
    d.click(".mb-toggle", "Click-through");
    d.click(".mb-toggle", "Hide pet");
    d.click(".mb-toggle", "Hide during full-screen apps");
    expect(checked()).toEqual(["false", "true", "true", "true"]);
    expect(d.saved()).toMatchObject({ showKeycaps: false, locked: true, hideDuringFullScreen: true });
    expect(d.storage.items.get("mimble.hidden")).toBe("1");
    expect([...d.el.querySelectorAll(".mb-toggle.on")]).toHaveLength(3);
  });

  it.each([
    // stored, then what the switch shows, and what each click after saves
    { stored: {}, shows: "false", saves: [true, false] },
    { stored: { hideDuringFullScreen: true }, shows: "true", saves: [false, true] },
    { stored: { hideDuringFullScreen: "yes" }, shows: "false", saves: [true, false] },
  ])("hiding during full-screen apps, stored $stored: shows $shows, and the clicks save $saves", ({ stored, shows, saves }) => {
    const d = settingsTab(stored);
    const toggle = d.byText(".mb-toggle", "Hide during full-screen apps");
    expect(toggle.getAttribute("aria-checked")).toBe(shows);
    const saved: unknown[] = [];
    for (let i = 0; i < saves.length; i++) {
      d.click(".mb-toggle", "Hide during full-screen apps");
      saved.push(d.saved().hideDuringFullScreen);
    }
    expect(saved).toEqual(saves);
    expect(toggle.getAttribute("aria-checked")).toBe(shows);
  });

  it("names each switch by its label and shows the hotkeys as chips", () => {
    const d = settingsTab();
    const switches = [...d.el.querySelectorAll("[role=switch]")];
    const names = switches.map((s) => document.getElementById(s.getAttribute("aria-labelledby")!)!.textContent);
    expect(names).toEqual(["Flying keycaps", "Click-through", "Hide pet", "Hide during full-screen apps"]);
    expect(switches.map((s) => [...s.querySelectorAll(".keys kbd")].map((k) => k.textContent))).toEqual([[], ["Ctrl", "Alt", "L"], ["Ctrl", "Alt", "H"], []]);
  });
});

describe("Dashboard: the lock button", () => {
  const lock = (d: Opened) => d.el.querySelector<HTMLElement>("button.mb-lock")!;

  it("standalone, it saves click-through and says so; there is a link to the pet view", () => {
    const d = open();
    expect(lock(d).textContent).toBe("Movable");
    expect(lock(d).title).toBe("Click-through: the pet ignores your mouse");
    d.click("button.mb-lock");
    expect(d.saved().locked).toBe(true);
    expect(lock(d).textContent).toBe("Locked");
    expect(lock(d).classList.contains("on")).toBe(true);
    expect(d.el.querySelector<HTMLAnchorElement>("a.mb-petlink")!.getAttribute("href")).toBe("/");
  });

  it("hosted, it asks the host after saving, ignores a refusal, and follows pet-locked", async () => {
    // The host knows no set_locked here: the request fails, and the record keeps the request.
    const host = new FakeHost("dashboard", { is_hidden: () => false });
    const d = open({}, hosted(host));
    expect(d.el.querySelector(".mb-petlink")).toBeNull();
    d.click("button.mb-lock");
    await act(flush);
    const calls = host.calls.filter((c) => (c.kind === "emit" && c.event === "settings-changed") || c.kind === "invoke");
    expect(calls.slice(-2)).toMatchObject([
      { kind: "emit", event: "settings-changed", payload: { locked: true } },
      { kind: "invoke", cmd: "set_locked", args: { locked: true } },
    ]);
    expect(lock(d).textContent).toBe("Locked");

    act(() => host.deliver("pet-locked", false));
    expect(lock(d).textContent).toBe("Movable");
  });
});

describe("Dashboard: dock and tabs", () => {
  it("each dock button sends its demo action, in the dock's order", () => {
    const host = new FakeHost("dashboard", { is_hidden: () => false });
    const d = open({}, hosted(host));
    const dock = d.el.querySelector("[role=toolbar]")!;
    expect(dock.getAttribute("aria-label")).toBe("Play an animation");
    for (const button of dock.querySelectorAll("button")) act(() => void button.click());
    const demos = host.emits().filter((e) => e.event === "pet-demo");
    expect(demos.map((e) => e.payload)).toEqual([...DEMO_ACTIONS]);
    expect([...dock.querySelectorAll("button")].map((b) => b.textContent)).toEqual(["Type", "Click", "Pat", "Boop", "Poke", "Annoy", "Habit", "Nap", "Wake"]);
  });

  it("opens on Coat; a click or the arrow keys change the tab", () => {
    const d = open();
    const tabs = () => [...d.el.querySelectorAll("[role=tab]")].map((t) => `${t.textContent}:${t.getAttribute("aria-selected")}`);
    expect(tabs()).toEqual(["Coat:true", "Settings:false"]);
    expect(d.el.querySelector(".mb-coat-wrap")).not.toBeNull();
    d.click("[role=tab]", "Settings");
    expect(tabs()).toEqual(["Coat:false", "Settings:true"]);
    expect(d.el.querySelector(".mb-stack")).not.toBeNull();
    const settings = d.byText("[role=tab]", "Settings");
    act(() => void settings.dispatchEvent(new KeyboardEvent("keydown", { key: "ArrowRight", bubbles: true })));
    expect(tabs()).toEqual(["Coat:true", "Settings:false"]);
    expect(document.activeElement?.textContent).toBe("Coat");
  });
});

describe("Dashboard: Escape", () => {
  /** A standalone bridge that records what the page asks of it, so that asking nothing shows. */
  function recordingStandalone(invoked: string[]): PageBridge {
    const bridge = standalone();
    return { ...bridge, invoke: (cmd, args) => (invoked.push(cmd), bridge.invoke(cmd, args)) };
  }

  it.each([
    ["hosted, an Escape nothing handled closes the window", true, "Escape", false, ["window_close"]],
    ["hosted, an Escape a control kept for itself does not", true, "Escape", true, []],
    ["hosted, another key does not", true, "Enter", false, []],
    ["standalone, Escape does nothing", false, "Escape", false, []],
  ])("%s", async (_case, isHosted, key, handled, expected) => {
    const invoked: string[] = [];
    const host = new FakeHost("dashboard", { is_hidden: () => false, window_close: () => null });
    const d = open({}, isHosted ? hosted(host) : recordingStandalone(invoked));
    await act(flush);
    const before = isHosted ? host.invokes().length : invoked.length;
    // The key goes to a slider, as a press on a focused control does, and bubbles up from it.
    d.click("[role=tab]", "Settings");
    const slider = d.el.querySelector<HTMLInputElement>(".mb-slider input")!;
    if (handled) slider.addEventListener("keydown", (event) => event.preventDefault());
    act(() => void slider.dispatchEvent(new KeyboardEvent("keydown", { key, bubbles: true, cancelable: true })));
    await act(flush);
    const after = isHosted ? host.invokes().slice(before).map((c) => c.cmd) : invoked.slice(before);
    expect(after).toEqual(expected);
  });
});

describe("Dashboard: preview", () => {
  it("draws the scene at 1 until measured, then at the fit of its area", () => {
    const observers: Array<(entries: unknown[]) => void> = [];
    const saved = globalThis.ResizeObserver;
    globalThis.ResizeObserver = class {
      constructor(callback: (entries: unknown[]) => void) {
        observers.push(callback);
      }
      observe() {}
      unobserve() {}
      disconnect() {}
    } as unknown as typeof ResizeObserver;
    try {
      const d = open();
      const scene = d.el.querySelector<HTMLElement>(".mb-canvas .scene")!;
      expect(scene.style.width).toBe("362px");
      expect(observers).toHaveLength(1);
      act(() => observers[0]!([{ contentRect: { width: 300, height: 200 } }]));
      expect(parseFloat(scene.style.width)).toBeCloseTo(362 * 0.5714, 1);
    } finally {
      globalThis.ResizeObserver = saved;
    }
  });
});

describe("Dashboard: starting with the computer", () => {
  const startSwitch = (d: Opened) =>
    [...d.el.querySelectorAll<HTMLElement>("[role=switch]")].find((e) => e.textContent?.includes("Start with my computer"));

  it("shows the host's state, read when the dashboard opens and again after each change", async () => {
    let entry = false;
    const host = new FakeHost("dashboard", {
      is_hidden: () => false,
      is_autostart_enabled: () => entry,
      set_autostart_enabled: (args) => void (entry = (args as { enabled: boolean }).enabled),
    });
    const d = open({}, hosted(host));
    d.click("[role=tab]", "Settings");
    await act(flush);
    expect(startSwitch(d)?.getAttribute("aria-checked")).toBe("false");
    act(() => startSwitch(d)!.click());
    await act(flush);
    expect(entry).toBe(true);
    expect(startSwitch(d)?.getAttribute("aria-checked")).toBe("true");
    const autostartCalls = host.invokes().filter((c) => c.cmd.includes("autostart"));
    expect(autostartCalls).toEqual([
      { cmd: "is_autostart_enabled" },
      { cmd: "set_autostart_enabled", args: { enabled: true } },
      { cmd: "is_autostart_enabled" },
    ]);
  });

  it("a refused change shows the state as it stayed", async () => {
    const host = new FakeHost("dashboard", {
      is_hidden: () => false,
      is_autostart_enabled: () => false,
      set_autostart_enabled: () => {
        throw "set_autostart_enabled: cannot write";
      },
    });
    const d = open({}, hosted(host));
    d.click("[role=tab]", "Settings");
    await act(flush);
    act(() => startSwitch(d)!.click());
    await act(flush);
    expect(startSwitch(d)?.getAttribute("aria-checked")).toBe("false");
  });

  it.each([
    ["standalone", () => standalone()],
    ["hosted by a host that cannot say", () => hosted(new FakeHost("dashboard", { is_hidden: () => false }))],
    ["hosted, with an answer that is no boolean", () => hosted(new FakeHost("dashboard", { is_hidden: () => false, is_autostart_enabled: () => "yes" }))],
  ])("%s, there is no such switch", async (_name, bridge) => {
    const d = open({}, bridge());
    d.click("[role=tab]", "Settings");
    await act(flush);
    expect(startSwitch(d)).toBeUndefined();
    expect(d.el.querySelectorAll("[role=switch]").length).toBe(4);
  });
});

describe("Dashboard: notices", () => {
  const devices = { id: "input-devices", text: "Keys typed into Wayland programs are not seen:", fix: "run sudo usermod -aG input $USER." };
  const settings = { id: "settings", text: "Settings cannot be saved in /home/x;", fix: "make that folder writable." };
  const lines = (d: Opened) => [...d.el.querySelectorAll(".mb-notices li")].map((li) => li.textContent);

  it("shows what the host says is wrong, each with what to do, and follows changes", async () => {
    const host = new FakeHost("dashboard", { is_hidden: () => false, list_notices: () => [devices] });
    const d = open({}, hosted(host));
    await act(flush);
    expect(lines(d)).toEqual([`${devices.text} ${devices.fix}`]);
    expect(d.el.querySelector(".mb")!.classList.contains("mb-with-notices")).toBe(true);
    act(() => host.deliver("notices-changed", [devices, settings]));
    expect(lines(d)).toEqual([`${devices.text} ${devices.fix}`, `${settings.text} ${settings.fix}`]);
  });

  it("shows nothing standalone, for a host that cannot say, or for a list that is not one", async () => {
    expect(lines(open())).toEqual([]);
    const failing = open({}, hosted(new FakeHost("dashboard", { is_hidden: () => false })));
    await act(flush);
    expect(lines(failing)).toEqual([]);
    const host = new FakeHost("dashboard", { is_hidden: () => false, list_notices: () => [devices] });
    const d = open({}, hosted(host));
    await act(flush);
    act(() => host.deliver("notices-changed", { not: "a list" }));
    expect(lines(d)).toEqual([]);
    expect(d.el.querySelector(".mb")!.classList.contains("mb-with-notices")).toBe(false);
  });
});
