// Keys and clicks jolt the body: typing exactly as it always has, injected bursts within bounds.
import { describe, expect, it } from "vitest";
import { letterKeys } from "../model/keyboard";
import { bodyTransform } from "../model/geometry";
import type { BehaviourEngine } from "./BehaviourEngine";
import { CLICK_KICK, keyKick, RETURN_KICK } from "./bobKicks";
import { FRAME_MS, makeEngine, World } from "./testing/fixture";

type Step = { at: number; code: string } | { at: number; click: true };

/** `count` letters at `perSecond`, starting at `from` ms; each released before the next. */
function typing(count: number, perSecond: number, from = 0): Step[] {
  return Array.from({ length: count }, (_, i) => ({
    at: from + (i * 1000) / perSecond,
    code: letterKeys[i % letterKeys.length]!.codes[0]!,
  }));
}

/** `count` clicks at `perSecond`, starting at `from` ms. */
function clicks(count: number, perSecond: number, from = 0): Step[] {
  return typing(count, perSecond, from).map(({ at }) => ({ at, click: true }));
}

/** `count` one-letter lines at `perSecond`: each letter followed at once by Return. */
function lines(count: number, perSecond: number): Step[] {
  return typing(count, perSecond).flatMap((k) => [k, { at: k.at + 0.5, code: "Return" }]);
}

/** The drawn body's height as a share of its height at rest (the bob squashes it). */
function bodyHeight(e: BehaviourEngine): number {
  const [, , c, d] = bodyTransform(e.pose());
  return Math.hypot(c, d);
}

/**
 * Plays `steps` on a pet; returns the lowest body height seen on any frame until 2 s after
 * the last step, and for every key and click the kick it gave next to the kick it asked for.
 */
function play(steps: Step[], setup: (e: BehaviourEngine) => void = () => {}) {
  const w = new World();
  const e = makeEngine(w, { page: null });
  setup(e);
  const s = e.state;
  const start = w.t;
  const kicks: Array<[given: number, asked: number]> = [];
  let lowest = 1;
  const sorted = [...steps].sort((a, b) => a.at - b.at);
  const end = start + (sorted.at(-1)?.at ?? 0) + 2000;
  let next = 0;
  while (w.t < end) {
    while (next < sorted.length && start + sorted[next]!.at <= w.t) {
      const step = sorted[next++]!;
      const before = s.bob.v;
      if ("click" in step) {
        e.handle({ type: "mouseDown", button: "left" });
        kicks.push([s.bob.v - before, CLICK_KICK]);
        e.handle({ type: "mouseUp", button: "left" });
      } else {
        const asked = step.code === "Return" ? RETURN_KICK : keyKick(s.excite);
        e.handle({ type: "keyDown", code: step.code, label: "" });
        kicks.push([s.bob.v - before, asked]);
        e.handle({ type: "keyUp", code: step.code });
      }
    }
    w.advance(FRAME_MS);
    lowest = Math.min(lowest, bodyHeight(e));
  }
  e.destroy();
  return { lowest, kicks };
}

describe("a person's typing and clicking jolt the body exactly as every key and click asks", () => {
  it.each<[string, Step[]]>([
    ["12 keys a second", typing(36, 12)],
    ["20 keys a second, then Return", [...typing(40, 20), { at: 2000, code: "Return" }]],
    [
      "two keys rolled over within one frame, Return 40 ms later",
      [...typing(2, 1000), { at: 40, code: "Return" }, { at: 45, code: "KeyK" }],
    ],
    ["clicks at 8 a second between keys", [...typing(16, 8), ...clicks(16, 8, 60)]],
  ])("%s", (_, steps) => {
    const { kicks } = play(steps);
    expect(kicks).toHaveLength(steps.length);
    for (const [given, asked] of kicks) expect(given).toBeCloseTo(asked, 12);
  });
});

describe("a burst of injected input jolts the body like very fast typing, no more", () => {
  const oneFrame = 1e9;
  const asleep = (e: BehaviourEngine) => void (e.state.lastInputAt = -1e6);
  it.each<[string, Step[], (e: BehaviourEngine) => void]>([
    ["30 keys within one frame", typing(30, oneFrame), () => {}],
    ["30 keys within one frame waking the pet", typing(30, oneFrame), asleep],
    ["30 keys within one frame after fast typing", [...typing(20, 20), ...typing(30, oneFrame, 1000)], () => {}],
    ["a thousand keys a second for two seconds", typing(2000, 1000), () => {}],
    ["a thousand lines a second (Return after every letter)", lines(1000, 1000), () => {}],
    ["a hundred clicks within one frame", clicks(100, oneFrame), () => {}],
  ])("%s keeps the body above 90 % of its height", (_, steps, setup) => {
    expect(play(steps, setup).lowest).toBeGreaterThan(0.9);
  });
});
