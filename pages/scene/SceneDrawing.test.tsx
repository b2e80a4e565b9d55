// @vitest-environment happy-dom
import { render } from "preact";
import { act } from "preact/test-utils";
import { afterEach, describe, expect, it, vi } from "vitest";
import { BehaviourEngine } from "../engine/BehaviourEngine";
import { defaultSettings } from "../settings";
import { PetScene } from "./PetScene";

let host: HTMLElement | undefined;
afterEach(() => {
  if (host) act(() => render(null, host!));
  vi.restoreAllMocks();
  vi.useRealTimers();
});

describe("the scene's drawing", () => {
  it("reads the engine's pose once for each frame the engine tells it of, drawn or not", async () => {
    // The page's frames, timers and clock, stepped by hand; the renders run between them as in
    // a browser.
    vi.useFakeTimers({ toFake: ["setTimeout", "clearTimeout", "requestAnimationFrame", "cancelAnimationFrame", "performance"] });
    const poses = vi.spyOn(BehaviourEngine.prototype, "pose");
    // Every listener hears every frame the engine tells its listeners of.
    const heard = new Map<unknown, number>();
    const subscribe = BehaviourEngine.prototype.subscribe;
    vi.spyOn(BehaviourEngine.prototype, "subscribe").mockImplementation(function (this: BehaviourEngine, listener) {
      return subscribe.call(this, () => {
        heard.set(listener, (heard.get(listener) ?? 0) + 1);
        return listener();
      });
    });
    host = document.body.appendChild(document.createElement("div"));
    act(() => {
      render(<PetScene settings={defaultSettings()} scale={1} source="global" idPrefix="t" />, host!);
    });
    await vi.advanceTimersByTimeAsync(1000);
    poses.mockClear();
    heard.clear();

    // Renders of the drawing while the paws type: the only writes into the forelegs.
    let renders = 0;
    const arms = host.querySelector(".mb-arms")!;
    const observer = new MutationObserver(() => renders++);
    observer.observe(arms, { subtree: true, attributes: true });
    for (const [code, key] of [["KeyA", "a"], ["KeyJ", "j"], ["KeyE", "e"], ["KeyK", "k"]] as const) {
      window.dispatchEvent(new KeyboardEvent("keydown", { code, key }));
      await vi.advanceTimersByTimeAsync(60);
      window.dispatchEvent(new KeyboardEvent("keyup", { code, key }));
      await vi.advanceTimersByTimeAsync(60);
    }
    await vi.advanceTimersByTimeAsync(300);
    observer.disconnect();

    expect(renders).toBeGreaterThan(3);
    const frames = Math.max(...heard.values());
    expect([...heard.values()].every((n) => n === frames)).toBe(true);
    expect(poses).toHaveBeenCalledTimes(frames);
  });
});
