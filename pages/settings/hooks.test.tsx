// @vitest-environment happy-dom
import { render, type ComponentChild } from "preact";
import { act } from "preact/test-utils";
import { afterEach, describe, expect, it } from "vitest";
import { createPageBridge, type PageBridge } from "../bridge";
import { FakeHost } from "../bridge/testing/fake-host";
import { useHiddenFlag, useSettingsStore, type HiddenFlagBinding, type SettingsBinding } from "./hooks";
import { MemoryStorage } from "./testing/memory-storage";

const flush = () => new Promise((resolve) => setTimeout(resolve, 0));

let root: HTMLElement;
afterEach(() => {
  act(() => render(null, root));
  root.remove();
  localStorage.clear();
});

function mount(node: ComponentChild): void {
  root = document.createElement("div");
  document.body.appendChild(root);
  act(() => render(node, root));
}

function hosted(host: FakeHost): PageBridge {
  return createPageBridge({ host, localEvents: new EventTarget() });
}

describe("useSettingsStore", () => {
  it("loads at the first render, follows events after it, and lets go on unmount", () => {
    const host = new FakeHost("main");
    const storage = new MemoryStorage({ "mimble.settings.v3": JSON.stringify({ scale: 1.25, animal: "dog" }) });
    const renders: string[] = [];
    let binding!: SettingsBinding;
    function Probe() {
      binding = useSettingsStore({ storage, bridge: hosted(host) });
      renders.push(`${binding.settings.animal} ${binding.settings.scale} ${binding.settings.locked}`);
      return <span>{binding.settings.scale}</span>;
    }
    mount(<Probe />);
    expect(renders).toEqual(["dog 1.25 false"]);
    expect(host.calls).toEqual([
      { kind: "listen", event: "settings-changed" },
      { kind: "listen", event: "pet-locked" },
    ]);

    act(() => host.deliver("settings-changed", { ...binding.settings, scale: 2 }));
    act(() => host.deliver("pet-locked", true));
    act(() => {
      binding.updateSettings({ animal: "bunny", coatId: "snow" });
    });
    expect(renders).toEqual(["dog 1.25 false", "dog 2 false", "dog 2 true", "bunny 2 true"]);
    expect(root.textContent).toBe("2");

    act(() => render(null, root));
    expect(host.listenerCount("settings-changed")).toBe(0);
    expect(host.listenerCount("pet-locked")).toBe(0);
  });

  it("standalone, by default it uses the page's local storage and window events", () => {
    localStorage.setItem("mimble.settings.v1", JSON.stringify({ scale: 1.5 }));
    let binding!: SettingsBinding;
    function Probe() {
      binding = useSettingsStore();
      return <span>{binding.settings.scale}</span>;
    }
    mount(<Probe />);
    expect(root.textContent).toBe("1.5");
    act(() => {
      binding.updateSettings({ scale: 2 });
    });
    expect(root.textContent).toBe("2");
    expect(JSON.parse(localStorage.getItem("mimble.settings.v3")!)).toMatchObject({ scale: 2 });
    expect(localStorage.getItem("mimble.settings.v1")).toBe(JSON.stringify({ scale: 1.5 }));
    act(() => {
      window.dispatchEvent(new CustomEvent("settings-changed", { detail: { ...binding.settings, opacity: 0.5 } }));
    });
    expect(binding.settings.opacity).toBe(0.5);
  });
});

describe("useHiddenFlag", () => {
  it("hosted, asks the host right after the first render and follows pet-hidden", async () => {
    const host = new FakeHost("main", { is_hidden: () => true, set_hidden: () => null });
    let binding!: HiddenFlagBinding;
    function Probe() {
      binding = useHiddenFlag({ bridge: hosted(host) });
      return <span>{String(binding.hidden)}</span>;
    }
    mount(<Probe />);
    expect(root.textContent).toBe("false");
    await act(async () => {
      await flush();
    });
    expect(root.textContent).toBe("true");
    act(() => binding.setPetHidden(false));
    expect(root.textContent).toBe("true");
    act(() => host.deliver("pet-hidden", false));
    expect(root.textContent).toBe("false");
    expect(host.invokes()).toEqual([{ cmd: "is_hidden" }, { cmd: "set_hidden", args: { hidden: false } }]);
  });

  it("standalone, by default it keeps the flag in local storage and follows storage events", () => {
    localStorage.setItem("mimble.hidden", "1");
    let binding!: HiddenFlagBinding;
    function Probe() {
      binding = useHiddenFlag();
      return <span>{String(binding.hidden)}</span>;
    }
    mount(<Probe />);
    expect(root.textContent).toBe("true");
    act(() => binding.setPetHidden(false));
    expect(root.textContent).toBe("false");
    expect(localStorage.getItem("mimble.hidden")).toBe("0");
    act(() => {
      window.dispatchEvent(
        new StorageEvent("storage", { key: "mimble.hidden", newValue: "1", storageArea: localStorage }),
      );
    });
    expect(root.textContent).toBe("true");
  });
});
