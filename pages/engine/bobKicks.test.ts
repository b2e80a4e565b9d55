// Keys and clicks jolt the body: typing exactly as it always has, injected bursts within bounds.
import { describe, expect, it } from "vitest";
import { letterKeys } from "../scene/keyboard";
import { bodyTransform } from "../scene/geometry";
import type { BehaviourEngine } from "./BehaviourEngine";
import { keyKick, RETURN_KICK } from "./bobKicks";
import { FRAME_MS, makeEngine, World } from "./fixture";

type Step = { at: number; code: string } | { at: number; click: true };

/** `count` letters at `perSecond`, starting at `from` ms; each released before the next. */
function typing(count: number, perSecond: number, from = 0): Step[] {
  return Array.from({ length: count }, (_, i) => ({
    at: from + (i * 1000) / perSecond,
    code: letterKeys[i % letterKeys.length]!.codes[0]!,
  }));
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
function play(steps: Step[], setup: (e: BehaviourEngine, w: World) => void = () => {}) {
  const w = new World();
  const e = makeEngine(w, { page: null });
  setup(e, w);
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
        kicks.push([s.bob.v - before, 0.25]);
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
    ["clicks at 8 a second between keys", [...typing(16, 8), ...typing(16, 8, 60).map(({ at }) => ({ at, click: true as const }))]],
  ])("%s", (_, steps) => {
    const { kicks } = play(steps);
    expect(kicks).toHaveLength(steps.length);
    for (const [given, asked] of kicks) expect(given).toBeCloseTo(asked, 12);
  });
});

describe("a burst of injected input jolts the body like very fast typing, no more", () => {
  const burst = typing(30, 1e9);
  it.each<[string, Step[], (e: BehaviourEngine, w: World) => void]>([
    ["30 keys within one frame", burst, () => {}],
    ["30 keys within one frame waking the pet", burst, (e) => (e.state.lastInputAt = -1e6)],
    ["30 keys within one frame after a second of typing at 20 a second", typing(20, 20).concat(typing(30, 1e9, 1000)), () => {}],
    ["a thousand keys a second for two seconds", typing(2000, 1000), () => {}],
    ["a thousand lines a second (Return after every letter)", typing(1000, 1000).flatMap((k) => [k, { at: k.at + 0.5, code: "Return" }]), () => {}],
    ["a hundred clicks within one frame", Array.from({ length: 100 }, () => ({ at: 0, click: true as const })), () => {}],
  ])("%s keeps the body above 90 % of its height", (_, steps, setup) => {
    expect(play(steps, setup).lowest).toBeGreaterThan(0.9);
  });
});
