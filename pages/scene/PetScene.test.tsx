// @vitest-environment happy-dom
import { render } from "preact";
import { act } from "preact/test-utils";
import { afterEach, describe, expect, it } from "vitest";
import { defaultSettings, type Settings } from "../settings";
import { keyForCode } from "../model/keyboard";
import { PetScene } from "./PetScene";

let host: HTMLElement | undefined;

function mount(settings: Partial<Settings> = {}, scale = 1): HTMLElement {
  host ??= document.body.appendChild(document.createElement("div"));
  const el = host;
  act(() => {
    render(<PetScene settings={{ ...defaultSettings(), ...settings }} scale={scale} source="global" idPrefix="t" />, el);
  });
  return el;
}

/**
 * A key typed in this (standalone) page: the engine's own input route picks it up, and its
 * popup shows on the page clock's next frame, at most a beat later.
 */
async function type(code: string, key: string): Promise<void> {
  await act(async () => {
    window.dispatchEvent(new KeyboardEvent("keydown", { code, key }));
    window.dispatchEvent(new KeyboardEvent("keyup", { code, key }));
    await new Promise((done) => setTimeout(done, 100));
  });
}

afterEach(() => {
  if (host) act(() => render(null, host!));
});

describe("PetScene", () => {
  it("lays out a scaled outer box around the unscaled scene: drawing, then popups", () => {
    const el = mount({}, 2);
    const scene = el.querySelector<HTMLElement>(".scene")!;
    expect(scene.style.width).toBe("724px");
    expect(scene.style.height).toBe("644px");
    const inner = scene.querySelector<HTMLElement>(".scene-inner")!;
    expect(inner.style.transform).toBe("scale(2)");
    const svg = inner.children[0]!;
    expect(svg.getAttribute("class")).toBe("mb-drawing");
    expect(svg.getAttribute("viewBox")).toBe("0 0 362 322");
    expect(inner.children[1]!.className).toBe("mb-popups");
    expect(inner.querySelector(".zzz")).toBeNull();
    // Back layer, desk, front layer, in that order, with the figure's ids from the prefix.
    const layers = Array.from(svg.children).map((c) => c.getAttribute("class") ?? "");
    expect(layers.findIndex((c) => c.includes("mb-pet"))).toBeLessThan(layers.indexOf("mb-desk"));
    expect(layers.indexOf("mb-desk")).toBeLessThan(layers.length - 1);
    expect(svg.innerHTML).toContain("t-cat");
  });

  it("floats a keycap for a typed key above and right of the key, with its drift", async () => {
    const el = mount();
    await type("KeyA", "a");
    const popups = el.querySelectorAll<HTMLElement>(".popup");
    expect(popups).toHaveLength(1);
    const popup = popups[0]!;
    expect(popup.className).toBe("popup popup-key");
    expect(popup.textContent).toBe("A");
    const key = keyForCode("KeyA");
    expect(parseFloat(popup.style.left)).toBeCloseTo(key.x + 40, 6);
    expect(parseFloat(popup.style.top)).toBeCloseTo(key.y - 24, 6);
    const drift = Number(popup.style.getPropertyValue("--drift"));
    expect(drift).toBeGreaterThanOrEqual(14);
    expect(drift).toBeLessThan(36);
  });

  it("keeps newer popups on top and each popup element for its whole life", async () => {
    const el = mount();
    await type("KeyA", "a");
    const first = el.querySelector(".popup");
    await type("KeyJ", "j");
    const labels = Array.from(el.querySelectorAll(".popup")).map((p) => p.textContent);
    expect(labels).toEqual(["A", "J"]);
    expect(el.querySelector(".popup")).toBe(first);
  });

  it("draws each popup at the first moment of its float as it appears, and no render restarts it", async () => {
    const el = mount();
    await type("KeyA", "a");
    const popup = el.querySelector<HTMLElement>(".popup")!;
    expect(popup.style.opacity).toBe("0");
    expect(popup.style.transform).toMatch(/scale\(0\.5\)/);
    await type("KeyJ", "j");
    mount();
    const [a, j] = Array.from(el.querySelectorAll<HTMLElement>(".popup"));
    expect(a).toBe(popup);
    // The new one starts its float; the older one, never restarted, has moved on.
    expect(j!.style.opacity).toBe("0");
    expect(Number(a!.style.opacity)).toBeGreaterThan(0);
  });

  it("shows no keycaps while showKeycaps is off", async () => {
    const el = mount({ showKeycaps: false });
    await type("KeyA", "a");
    expect(el.querySelectorAll(".popup")).toHaveLength(0);
  });

  it("keeps its engine when the animal or the nap time changes", async () => {
    const el = mount();
    await type("KeyA", "a");
    expect(el.querySelectorAll(".popup")).toHaveLength(1);
    mount({ animal: "dog", coatId: "golden", sleepAfterSec: 10 });
    // A new engine would have started with no popups.
    expect(Array.from(el.querySelectorAll(".popup")).map((p) => p.textContent)).toEqual(["A"]);
    expect(el.querySelector(".mb-drawing")!.innerHTML).toContain("t-dog");
  });
});
