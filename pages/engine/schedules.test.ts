import { describe, expect, it } from "vitest";
import { animalById } from "../model/catalogue";
import { mouseAnchor, pawRest } from "../model/keyboard";
import { makeEngine, quietEngine as quiet, World } from "./testing/fixture";

describe("ear moves", () => {
  it.each([
    // draws -> left, right, length, next move after
    [[0.1, 0.5, 0.9], 0, 16, 180, 2600 + 2600],
    [[0.4, 0.5, 0.2], 16, 0, 180, 420], // a quick second flick
    [[0.6, 0], 13, 13, 160, 2600],
    [[0.9, 1 - 1e-12], 11, 11, 1100, 2600 + 5200],
  ])("draws %j: ears (%d, %d) for %d ms, next in %d ms", (draws, l, r, len, next) => {
    const { w, e, s } = quiet();
    s.nextEarMoveAt = w.t - 1;
    w.queueRandom(...draws, 0.777); // the sentinel must be left: no draw more than these
    w.frame();
    const t = w.t;
    expect([s.earMoveL, s.earMoveR, s.earMoveUntil - t]).toEqual([l, r, len]);
    expect(s.nextEarMoveAt - t).toBeCloseTo(next, 6);
    expect(w.random()).toBe(0.777);
    e.destroy();
  });

  it("none while asleep", () => {
    const { w, e, s } = quiet();
    s.lastInputAt = w.t - 60000;
    s.nextEarMoveAt = s.nextTwitchAt = w.t - 1;
    w.frame();
    expect([s.earMoveUntil, s.twitchUntil]).toEqual([0, 0]);
    e.destroy();
  });
});

describe("blinks, twitches and glances", () => {
  it.each([
    // awake/idle, draws -> next blink after
    ["awake", [0.1], 260],
    ["awake", [0.2, 0.5], 2500 + 1750],
    ["idle", [0.5], 4500 + 1500],
  ] as const)("%s with draws %j blinks again in %d ms", (state, draws, next) => {
    const { w, e, s } = quiet();
    if (state === "idle") s.lastInputAt = w.t - 15000;
    s.nextBlinkAt = w.t - 1;
    w.queueRandom(...draws, 0.777);
    w.frame();
    expect(w.random()).toBe(0.777);
    expect(s.blinkUntil - w.t).toBe(120);
    expect(s.nextBlinkAt - w.t).toBeCloseTo(next, 6);
    expect(e.pose().eyes).toBe("blink");
    e.destroy();
  });

  it.each([
    ["drowsy", 30000],
    ["asleep", 46000],
  ])("no blink while %s: the due blink waits", (_state, silence) => {
    const { w, e, s } = quiet();
    s.lastInputAt = w.t - silence;
    s.nextBlinkAt = w.t - 1;
    w.frame();
    expect([s.blinkUntil, s.nextBlinkAt]).toEqual([0, w.t - 1]);
    e.destroy();
  });

  it("a twitch lasts 240 ms and the next comes 5 to 14 s later", () => {
    const { w, e, s } = quiet();
    s.nextTwitchAt = w.t - 1;
    w.queueRandom(0.5);
    w.frame();
    expect(e.pose().twitch).toBe(1);
    expect([s.twitchUntil - w.t, s.nextTwitchAt - w.t]).toEqual([240, 9500]);
    e.destroy();
  });

  it.each([
    // draws -> glance
    [[0.3, 0.5], 0, 0.1],
    [[0.5, 0, 1 - 1e-12, 0.5], -0.85, 0.48],
    [[0.9, 0.5, 0.5, 0.5], 0, 0.08],
  ])("after 3.5 s without input, draws %j glance at (%d, %d)", (draws, x, y) => {
    const { w, e, s } = quiet();
    s.lastInputAt = w.t - 4000;
    s.nextGlanceAt = w.t - 1;
    w.queueRandom(...draws.slice(0, draws[0]! < 0.35 ? 2 : 4), 0.777);
    w.frame();
    expect(w.random()).toBe(0.777);
    expect(s.glance.x).toBeCloseTo(x, 6);
    expect(s.glance.y).toBeCloseTo(y, 6);
    expect(s.nextGlanceAt - w.t).toBeCloseTo(1600 + 1400, 6);
    e.destroy();
  });
});

describe("habit cycle", () => {
  it("starts 9 s after creation once quiet, runs 2.8 s, next due 14 to 30 s after its start", () => {
    const w = new World();
    const e = makeEngine(w, { page: null });
    const s = e.state;
    const t0 = w.t;
    w.advance(8990);
    expect(s.groomUntil).toBe(0);
    w.queueRandom(0.25);
    w.advance(20);
    const start = s.groomStart;
    expect(start).toBeGreaterThan(t0 + 9000);
    expect([s.groomUntil - start, s.nextGroomAt - start]).toEqual([2800, 18000]);
    expect(e.pose().habit).toBe("groom");
    w.advance(start + 2790 - w.t);
    expect(e.pose().habit).toBe("groom");
    w.advance(20);
    expect(e.pose().habit).toBe(null);
    e.destroy();
  });

  it.each([
    ["cat", 2800],
    ["dog", 2800],
    ["bunny", 1500],
  ])("the %s's habit runs %d ms", (animal, ms) => {
    const { w, e, s } = quiet(animal);
    s.lastInputAt = s.lastKeyAt = s.lastMouseAt = w.t - 4000;
    s.nextGroomAt = 0;
    w.frame();
    expect(s.groomUntil - w.t).toBe(ms);
    e.destroy();
  });

  it.each([
    // ms since the last key, the last mouse event, the last input -> habit starts?
    [2600, 2600, 3100, true],
    [2400, 2600, 3100, false],
    [2600, 2400, 3100, false],
    [2600, 2600, 2900, false],
  ])("last key %d ms ago, mouse %d, input %d: starts %s", (key, mouse, input, starts) => {
    const { w, e, s } = quiet();
    s.lastKeyAt = w.t - key;
    s.lastMouseAt = w.t - mouse;
    s.lastInputAt = w.t - input;
    s.nextGroomAt = 0;
    w.frame();
    expect(s.groomUntil > 0).toBe(starts);
    e.destroy();
  });

  it("the grooming paw rubs the face, 3 units up and down every 240 ms", () => {
    const head = animalById("cat").rig.head;
    for (const [t, dy] of [
      [240 * 300 + 5, -1],
      [240 * 301 + 5, 2],
    ]) {
      const { w, e, s } = quiet("cat", t);
      s.groomUntil = w.t + 1000;
      w.frame();
      expect([s.right.tx, s.right.ty]).toEqual([head.x + 5, head.y + 46 + dy]);
      e.destroy();
    }
  });
});

describe("resting paws", () => {
  it.each([
    // lean -> right paw rest target
    [0, pawRest.right.x, pawRest.right.y],
    [0.5, pawRest.right.x - 22, pawRest.right.y + 1],
    [-0.5, pawRest.right.x, pawRest.right.y],
  ])("with lean %d the resting right paw aims at (%d, %d)", (lean, x, y) => {
    const { w, e, s } = quiet();
    s.lean.x = lean;
    // A lean towards the mouse comes from the left paw reaching for it, far from the right one.
    if (lean > 0) s.left.x = mouseAnchor.x;
    w.frame();
    expect(s.right.tx).toBeCloseTo(x, 1);
    expect(s.right.ty).toBeCloseTo(y, 1);
    e.destroy();
  });

  it("650 ms after the last key both paws stop typing", () => {
    const { w, e, s } = quiet();
    e.handle({ type: "keyDown", code: "KeyA", label: "" });
    w.advance(640);
    expect(s.leftTyping).toBe(true);
    w.advance(30);
    expect(s.leftTyping).toBe(false);
    expect([s.left.tx, s.left.ty]).toEqual([pawRest.left.x, pawRest.left.y]);
    e.destroy();
  });
});
