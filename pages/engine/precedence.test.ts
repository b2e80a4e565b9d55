import { describe, expect, it } from "vitest";
import { animalById } from "../model/catalogue";
import type { BehaviourEngine } from "./BehaviourEngine";
import { makeEngine, World } from "./testing/fixture";
import type { EngineState } from "./state";

// Conditions, each set up to hold on the next frame at time t.
const conditions = {
  annoyed: (s: EngineState, t: number) => void (s.annoyedUntil = t + 1000),
  booped: (s: EngineState, t: number) => void (s.boopUntil = t + 1000),
  startled: (s: EngineState, t: number) => void (s.startleUntil = t + 1000),
  happy: (s: EngineState, t: number) => void (s.happyUntil = t + 1000),
  asleep: (s: EngineState, t: number) => void (s.lastInputAt = t - 46000),
  sleepy: (s: EngineState, t: number) => void (s.lastInputAt = t - 30000),
  idle: (s: EngineState, t: number) => void (s.lastInputAt = t - 15000),
  // a stroke (not a hold: holding would wake the pet before this frame's flags are taken)
  petted: (s: EngineState, t: number) => {
    s.strokeUntil = t + 400;
    s.strokeDist = 40;
  },
  habit: (s: EngineState, t: number) => {
    s.groomUntil = t + 1000;
    s.groomStart = t - 100;
  },
  yawning: (s: EngineState, t: number) => void (s.yawnUntil = t + 1000),
  blink: (s: EngineState, t: number) => void (s.blinkUntil = t + 100),
  excited: (s: EngineState) => void (s.excite = 0.7),
  earMove: (s: EngineState, t: number) => {
    s.earMoveL = 16;
    s.earMoveR = 0;
    s.earMoveUntil = t + 150;
  },
  mouse: (s: EngineState, t: number) => void (s.lastMouseAt = t - 390),
  mouseOld: (s: EngineState, t: number) => void (s.lastMouseAt = t - 410),
  shaking: (s: EngineState, t: number) => void (s.shakeHeadUntil = t + 375),
} as const;

type Condition = keyof typeof conditions;

/** One frame at time t with exactly these conditions (and nothing scheduled to interfere). */
function frameWith(list: readonly Condition[], opts: { animal?: string; t?: number } = {}): BehaviourEngine {
  const w = new World(opts.t ?? 240 * 200 + 10);
  const e = makeEngine(w, { animal: opts.animal ?? "cat", page: null });
  const s = e.state;
  const t = w.t;
  s.nextBlinkAt = s.nextEarMoveAt = s.nextTwitchAt = s.nextGroomAt = Infinity;
  s.yawned = true;
  s.lastInputAt = t - 1000;
  for (const c of list) conditions[c](s, t);
  w.frame();
  return e;
}

describe("eyes: the first state that holds wins", () => {
  it.each([
    [["annoyed", "booped", "startled", "happy", "asleep", "petted", "blink"], "squint"],
    [["booped", "startled", "happy", "asleep", "petted", "blink"], "squeeze"],
    [["startled", "happy", "asleep", "petted", "blink"], "open"],
    [["happy", "asleep", "petted", "blink"], "happy"],
    [["asleep", "petted", "blink"], "sleep"],
    [["habit", "sleepy", "blink"], "content"],
    [["petted", "sleepy", "blink"], "content"],
    [["sleepy", "blink"], "sleepy"],
    [["blink"], "blink"],
    [[], "open"],
  ] as [Condition[], string][])("%j -> %s", (list, eyes) => {
    const e = frameWith(list);
    expect(e.pose().eyes).toBe(eyes);
    e.destroy();
  });
});

describe("eyes: only grooming among the habits looks content", () => {
  it.each([
    ["cat", "content"],
    ["dog", "blink"],
    ["bunny", "blink"],
  ])("%s's habit with a blink -> %s", (animal, eyes) => {
    const e = frameWith(["habit", "blink"], { animal });
    expect(e.pose().eyes).toBe(eyes);
    e.destroy();
  });
});

describe("mouth: the first state that holds wins", () => {
  const odd = 240 * 201 + 10;
  const even = 240 * 200 + 10;
  it.each([
    [["annoyed", "startled", "yawning", "happy", "excited"], "cat", even, "closed"],
    [["booped", "startled", "yawning", "happy", "excited"], "cat", even, "closed"],
    [["startled", "yawning", "happy", "petted", "excited"], "cat", even, "open"],
    [["yawning", "happy", "petted", "habit", "excited"], "cat", odd, "yawn"],
    [["happy", "habit", "excited"], "cat", odd, "smile"],
    [["petted", "habit", "excited"], "cat", odd, "smile"],
    [["habit", "excited"], "cat", odd, "lick"],
    [["habit", "excited"], "cat", even, "closed"],
    [["habit", "excited"], "dog", even, "lick"],
    [["habit"], "bunny", even, "smile"],
    [["excited"], "cat", even, "open"],
    [["habit"], "dog", odd, "lick"],
    [[], "cat", even, "closed"],
  ] as [Condition[], string, number, string][])("%j (%s, t %d) -> %s", (list, animal, t, mouth) => {
    const e = frameWith(list, { animal, t });
    expect(e.pose().mouth).toBe(mouth);
    e.destroy();
  });
});

describe("mouth: excited typing opens it only above 0.55", () => {
  it.each([
    [0.56, "open"],
    [0.55, "closed"],
  ])("excitement %d after the frame: mouth %s", (excite, mouth) => {
    const w = new World(240 * 200 + 10);
    const e = makeEngine(w, { page: null });
    const s = e.state;
    s.nextBlinkAt = s.nextEarMoveAt = s.nextTwitchAt = s.nextGroomAt = Infinity;
    s.lastInputAt = w.t - 1000;
    // nine keys in the last 1.5 s aim the excitement at 0.625; start where one 8 % step lands on `excite`
    for (let i = 0; i < 9; i++) s.keyTimes.push(w.t - 100);
    s.excite = (excite - 0.08 * 0.625) / 0.92;
    w.frame();
    expect(s.excite).toBeCloseTo(excite, 12);
    expect(e.pose().mouth).toBe(mouth);
    e.destroy();
  });
});

describe("ears: the first state that holds wins", () => {
  // From rest one spring step (0.32, 0.6) moves an ear by 0.192 x its target.
  it.each([
    [["booped", "annoyed", "startled", "asleep", "petted"], 20, 20],
    [["annoyed", "startled", "asleep", "petted"], 15, 15],
    [["startled", "asleep", "petted"], -6, -6],
    [["asleep", "petted", "earMove"], 12, 12],
    [["petted", "idle", "earMove", "mouse"], 14, 14],
    [["idle", "earMove", "mouse"], 0, 0],
    [["earMove", "mouse"], 16, 0],
    [["mouse"], -5, -5],
    [["mouseOld"], 0, 0],
    [[], 0, 0],
  ] as [Condition[], number, number][])("%j -> left %d, right %d", (list, l, r) => {
    const e = frameWith(list);
    expect(e.state.earL.x).toBeCloseTo(0.192 * l, 10);
    expect(e.state.earR.x).toBeCloseTo(0.192 * r, 10);
    e.destroy();
  });
});

describe("head tilt: the first state that holds wins", () => {
  const t = 240 * 200 + 10;
  const cat = animalById("cat").rig.head;
  // From rest one spring step moves the tilt by 0.12 x 0.74 of its target (0.25 while shaking).
  it.each([
    [["asleep", "shaking", "petted"], "cat", 0, 0.0888],
    [["shaking", "petted", "happy"], "cat", Math.sin(t / 38) * 13 * 0.5, 0.25],
    [["petted", "idle", "happy"], "cat", 14 * ((cat.x + 20 - cat.x) / cat.r), 0.0888],
    [["idle", "happy"], "cat", 0, 0.0888],
    [["habit", "happy"], "dog", 10, 0.0888],
    [["habit", "happy", "yawning"], "cat", 2, 0.0888],
    [["happy", "yawning"], "cat", Math.sin(t / 110) * 7, 0.0888],
    [["yawning"], "cat", -4, 0.0888],
  ] as [Condition[], string, number, number][])("%j (%s) -> %d", (list, animal, target, k) => {
    const w = new World(t);
    const e = makeEngine(w, { animal, page: null });
    const s = e.state;
    s.nextBlinkAt = s.nextEarMoveAt = s.nextTwitchAt = s.nextGroomAt = Infinity;
    s.yawned = true;
    s.lastInputAt = t - 1000;
    s.holdX = cat.x + 20;
    for (const c of list) conditions[c](s, t);
    w.frame();
    expect(s.tilt.x).toBeCloseTo(k * target, 10);
    e.destroy();
  });

  it("otherwise the head follows the gaze and sways with excitement", () => {
    const w = new World(240 * 200 + 10);
    const e = makeEngine(w, { page: null });
    const s = e.state;
    s.look.x = 0.5;
    s.excite = 0.5;
    w.frame();
    const target = s.look.x * 6 + s.excite * Math.sin(w.t / 140) * 1.5;
    expect(s.tilt.x).toBeCloseTo(0.0888 * target, 10);
    e.destroy();
  });

  it.each([
    // hold x relative to the head -> tilt target
    [1, 14],
    [-0.5, -7],
    [3, 14],
    [-3, -14],
  ])("holding at head.x + %d r tilts towards %d", (f, target) => {
    const w = new World();
    const e = makeEngine(w, { page: null });
    e.holdHead(true, cat.x + f * cat.r);
    w.advance(5000);
    expect(e.pose().tilt).toBeCloseTo(target, 1);
    expect(e.pose().eyes).toBe("content");
    expect(e.pose().mouth).toBe("smile");
    expect(e.state.earL.x).toBeCloseTo(14, 1);
    e.destroy();
  });
});
