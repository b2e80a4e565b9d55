import { describe, expect, it } from "vitest";
import { letterKeys } from "../model/keyboard";
import { FRAME_MS, makeEngine, World } from "./testing/fixture";
import type { PetInput } from "./petInput";

function setup(sleepAfterSec = 45, animal = "cat") {
  const w = new World();
  const e = makeEngine(w, { page: null, sleepAfterSec, animal });
  return { w, e, s: e.state };
}

/** Records every input the engine handles, with its time relative to `t0`. */
function record(e: ReturnType<typeof makeEngine>, w: World, t0: number): Array<[number, PetInput]> {
  const seen: Array<[number, PetInput]> = [];
  const original = e.handleInput.bind(e);
  e.handleInput = (input: PetInput) => {
    seen.push([Math.round(w.t - t0), input]);
    original(input);
  };
  return seen;
}

describe("type", () => {
  it("twelve random letters 95 ms apart, each up 60 ms later, then Return at 1220/1320 ms", () => {
    const { w, e } = setup();
    const draws = [0, 0.5, 0.99, 0.1, 0.2, 0.3, 0.4, 0.6, 0.7, 0.8, 0.9, 0.05];
    w.queueRandom(...draws);
    const t0 = w.t;
    const seen = record(e, w, t0);
    e.demo("type");
    w.advance(1400);
    const expected: Array<[number, PetInput]> = [];
    draws.forEach((d, i) => {
      const key = letterKeys[Math.floor(d * 26)]!;
      expected.push([i * 95, { type: "keyDown", code: key.codes[0]!, label: key.label }]);
      expected.push([i * 95 + 60, { type: "keyUp", code: key.codes[0]! }]);
    });
    expected.push([1220, { type: "keyDown", code: "Return", label: "⏎" }]);
    expected.push([1320, { type: "keyUp", code: "Return" }]);
    expect(seen).toEqual(expected.sort((a, b) => a[0] - b[0]));
    e.destroy();
  });

  it("makes the mood busy and a popup for every key and the Return", () => {
    const { w, e } = setup();
    const moods = new Set<string>();
    const labels: string[] = [];
    e.subscribe(() => {
      moods.add(e.pose().mood);
      for (const p of e.popups()) if (p.kind === "key" && !labels.includes(`${p.id}`)) labels.push(`${p.id}`);
    });
    e.demo("type");
    w.advance(1400);
    expect(moods.has("busy")).toBe(true);
    expect(labels).toHaveLength(13);
    expect(e.state.excite).toBeGreaterThan(0.3);
    e.destroy();
  });

  it("wakes a sleeping pet with the wake-up response on its first key", () => {
    const { w, e, s } = setup(10);
    w.advance(11000);
    expect(e.pose().mood).toBe("asleep");
    e.demo("type");
    w.runTimersUntil(w.t); // the first key comes through a timer with no delay
    expect(s.shakeHeadUntil).toBe(w.t + 750);
    w.advance(FRAME_MS);
    expect(e.pose().mood).toBe("calm");
    e.destroy();
  });
});

describe("click", () => {
  it("three left clicks at 0, 260 and 520 ms, each released 110 ms later", () => {
    const { w, e } = setup();
    const t0 = w.t;
    const seen = record(e, w, t0);
    e.demo("click");
    w.advance(700);
    expect(seen).toEqual([
      [0, { type: "mouseDown", button: "left" }],
      [110, { type: "mouseUp", button: "left" }],
      [260, { type: "mouseDown", button: "left" }],
      [370, { type: "mouseUp", button: "left" }],
      [520, { type: "mouseDown", button: "left" }],
      [630, { type: "mouseUp", button: "left" }],
    ]);
    e.destroy();
  });
});

describe("annoy", () => {
  it("turns annoyed on its fourth boop, 450 ms after it starts", () => {
    const { w, e, s } = setup();
    const t0 = w.t;
    e.demo("annoy");
    w.runTimersUntil(t0 + 449);
    expect(s.annoyedUntil).toBe(0);
    expect(s.boopUntil).toBe(t0 + 300 + 520);
    w.runTimersUntil(t0 + 450);
    expect(s.annoyedUntil).toBe(t0 + 450 + 2200);
    expect(s.boopUntil).toBe(0);
    e.destroy();
  });

  it("after a recent poke the third boop annoys and the fourth is an ordinary boop", () => {
    const { w, e, s } = setup();
    e.poke();
    w.t += 1000;
    const t0 = w.t;
    e.demo("annoy");
    w.runTimersUntil(t0 + 300);
    expect(s.annoyedUntil).toBe(t0 + 300 + 2200);
    w.runTimersUntil(t0 + 450);
    expect(s.boopUntil).toBe(t0 + 450 + 520);
    expect(s.annoyedUntil).toBe(t0 + 300 + 2200);
    w.advance(100);
    expect(e.pose().eyes).toBe("squint");
    e.destroy();
  });
});

describe("nap", () => {
  it("yawns at once and sleeps 1.9 s later", () => {
    const { w, e } = setup();
    w.advance(1000);
    e.demo("nap");
    w.advance(FRAME_MS);
    expect([e.pose().eyes, e.pose().mouth]).toEqual(["sleepy", "yawn"]);
    w.advance(1850);
    expect(e.pose().mood).toBe("calm");
    w.advance(100);
    expect(e.pose().mood).toBe("asleep");
    e.destroy();
  });

  it("any input within 1.9 s leaves the pet awake", () => {
    for (const act of [
      (e: ReturnType<typeof makeEngine>) => e.handle({ type: "move", x: 5, y: 5 }),
      (e: ReturnType<typeof makeEngine>) => e.pet(),
      (e: ReturnType<typeof makeEngine>) => e.poke(),
      (e: ReturnType<typeof makeEngine>) => e.holdHead(true, 170),
    ]) {
      const { w, e, s } = setup();
      e.demo("nap");
      w.advance(1000);
      act(e);
      expect(s.napTimer).toBe(0);
      w.advance(2000);
      expect(e.pose().mood).toBe("calm");
      expect(e.pose().eyes).not.toBe("sleepy");
      e.destroy();
    }
  });

  it("while the head is held only clears the yawn flag", () => {
    const { w, e, s } = setup();
    e.holdHead(true, 170);
    w.advance(100);
    s.yawned = true;
    e.demo("nap");
    expect(s.yawned).toBe(false);
    w.advance(3000);
    expect(e.pose().mood).toBe("calm");
    expect(e.pose().eyes).toBe("content");
    e.destroy();
  });

  it("a second nap replaces the first's pending step", () => {
    const { w, e } = setup();
    e.demo("nap");
    w.advance(1000);
    e.demo("nap");
    expect(e.pendingTimers).toBe(1);
    w.advance(1000);
    expect(e.pose().mood).toBe("calm");
    w.advance(1000);
    expect(e.pose().mood).toBe("asleep");
    e.destroy();
  });
});

describe("groom", () => {
  it.each([
    // nap s, animal -> habit shown on the next frame
    [45, "cat", "groom"],
    [45, "dog", "pant"],
    [45, "bunny", "hop"],
    [8.1, "cat", "groom"],
    [8, "cat", null],
    [5, "dog", null],
  ])("nap %d s, %s: %s", (nap, animal, habit) => {
    const { w, e } = setup(nap, animal);
    e.demo("groom");
    w.advance(FRAME_MS);
    expect(e.pose().habit).toBe(habit);
    e.destroy();
  });

  it("a hop lifts the figure 9 units, then 6, then rests for 200 ms; any input ends it", () => {
    const { w, e } = setup(45, "bunny");
    e.demo("groom");
    const heights: number[] = [];
    for (let i = 0; i < 90; i++) {
      w.advance(FRAME_MS);
      heights.push(e.pose().hop);
    }
    const first = Math.max(...heights.slice(0, 39));
    const second = Math.max(...heights.slice(39, 78));
    expect(first).toBeCloseTo(9, 1);
    expect(second).toBeCloseTo(6, 1);
    expect(heights.slice(78)).toEqual(heights.slice(78).map(() => 0));
    e.demo("groom");
    w.advance(100);
    expect(e.pose().habit).toBe("hop");
    e.handle({ type: "keyUp", code: "KeyA" });
    w.advance(FRAME_MS);
    expect(e.pose().habit).toBe(null);
    e.destroy();
  });
});

describe("wake and unknown names", () => {
  it("wake: bob impulse and ear twitch, awake at once", () => {
    const { w, e, s } = setup(10);
    w.advance(11000);
    const bob = s.bob.v;
    s.yawned = true;
    e.demo("wake");
    expect(s.bob.v - bob).toBeCloseTo(0.9, 12);
    expect([s.lastInputAt, s.yawned, s.shakeHeadUntil]).toEqual([w.t, false, 0]);
    expect(s.twitchUntil).toBe(w.t + 260);
    w.advance(FRAME_MS);
    expect(e.pose().mood).toBe("calm");
    expect(e.pose().twitch).toBe(1);
    e.destroy();
  });

  it.each(["", "Type", "dance", 7, null, { name: "type" }])("%j does nothing", (name) => {
    const { w, e, s } = setup();
    const before = JSON.stringify(s);
    e.demo(name);
    expect(JSON.stringify(s)).toBe(before);
    expect(e.pendingTimers).toBe(0);
    w.advance(10);
    e.destroy();
  });
});
