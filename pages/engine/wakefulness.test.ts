import { describe, expect, it } from "vitest";
import { makeEngine, World } from "./testing/fixture";
import { wakefulness } from "./thresholds";

describe("wakefulness thresholds", () => {
  it.each([
    // nap s, silence s, expected
    [45, 12.5, "awake"],
    [45, 12.7, "idle"],
    [45, 22.5, "idle"],
    [45, 22.6, "sleepy"],
    [45, 45, "sleepy"],
    [45, 45.01, "asleep"],
    [300, 83.9, "awake"],
    [300, 84.1, "idle"],
    [300, 150.1, "sleepy"],
    [300, 300.1, "asleep"],
    [10, 4.9, "awake"],
    [10, 5.1, "sleepy"],
    [10, 9.9, "sleepy"],
    [10, 10.1, "asleep"],
  ] as const)("nap %d s, %d s of silence: %s", (nap, silence, expected) => {
    expect(wakefulness(silence * 1000, nap * 1000)).toBe(expected);
  });

  it("with a 10 s nap the pet is never idle", () => {
    for (let ms = 0; ms <= 20000; ms += 50) expect(wakefulness(ms, 10000)).not.toBe("idle");
  });
});

describe("an engine left alone", () => {
  it.each([
    // nap s, drowsy from s, asleep after s
    [45, 22.5, 45],
    [10, 5, 10],
  ])("nap %d s: drowsy with a yawn after %d s, asleep after %d s", (nap, drowsy, asleep) => {
    const w = new World();
    const e = makeEngine(w, { sleepAfterSec: nap });
    w.advance(drowsy * 1000 - 100);
    expect(e.pose().eyes).not.toBe("sleepy");
    expect(e.pose().mood).toBe("calm");
    w.advance(200);
    expect(e.pose().eyes).toBe("sleepy");
    expect(e.pose().mouth).toBe("yawn");
    w.advance(1700);
    expect(e.pose().mouth).not.toBe("yawn"); // one yawn per drowsy spell
    w.advance((asleep - drowsy) * 1000 - 1900);
    expect(e.pose().mood).toBe("calm");
    w.advance(200);
    expect(e.pose().mood).toBe("asleep");
    expect(e.pose().eyes).toBe("sleep");
    w.advance(5000);
    expect(e.pose().sleep).toBeGreaterThan(0.9);
    e.destroy();
  });

  it("idle after 12.6 s: the body rises slowly and the gaze lifts", () => {
    const w = new World();
    const e = makeEngine(w);
    w.advance(12500);
    expect(e.state.look.y).toBeGreaterThan(0);
    w.advance(3000);
    expect(e.state.look.y).toBeLessThan(-0.1);
    expect(e.pose().bob).toBeLessThan(-0.3);
    e.destroy();
  });

  it.each([
    // silence before the input, ms past napMs -> wake-up response?
    [0, false],
    [1, true],
  ])("an input %d ms past the nap time: wake-up response %s", (past, response) => {
    const w = new World();
    const e = makeEngine(w, { sleepAfterSec: 45, page: null });
    const t0 = w.t;
    w.runTimersUntil(t0 + 45000 + past);
    e.handle({ type: "mouseUp", button: "left" });
    expect(e.state.shakeHeadUntil).toBe(response ? w.t + 750 : 0);
    expect(e.state.twitchUntil).toBe(response ? w.t + 300 : 0);
    expect(e.state.bob.v).toBeCloseTo(response ? 0.9 : 0, 10);
    expect(e.state.lastInputAt).toBe(w.t);
    e.destroy();
  });

  it("raising the nap time wakes the pet without the wake-up response; lowering it puts it to sleep", () => {
    const w = new World();
    const e = makeEngine(w, { sleepAfterSec: 10 });
    w.advance(11000);
    expect(e.pose().mood).toBe("asleep");
    e.setParams({ sleepAfterSec: 45 });
    w.advance(FRAME);
    expect(e.pose().mood).toBe("calm");
    expect(e.state.shakeHeadUntil).toBe(0);
    e.setParams({ sleepAfterSec: 10 });
    w.advance(FRAME);
    expect(e.pose().mood).toBe("asleep");
    e.destroy();
  });

  it("never gets drowsy or sleeps while the head is held", () => {
    const w = new World();
    const e = makeEngine(w, { sleepAfterSec: 10 });
    e.holdHead(true, 170);
    w.advance(30000);
    expect(e.pose().mood).toBe("calm");
    expect(e.pose().eyes).toBe("content");
    e.holdHead(false);
    w.advance(10500);
    expect(e.pose().mood).toBe("asleep");
    e.destroy();
  });

  it("the first blink comes 2.5 s after creation; after a nap the first awake frame blinks", () => {
    const w = new World();
    w.queueRandom(0.9, 0.5); // after the first blink: no double blink, 2500 + 1750 ms
    const e = makeEngine(w, { sleepAfterSec: 10 });
    const t0 = w.t;
    w.advance(2490);
    expect(e.state.blinkUntil).toBe(0);
    w.advance(2510 - 2490 + FRAME);
    expect(e.state.blinkUntil).toBeGreaterThan(t0 + 2500);
    expect(e.state.blinkUntil).toBeLessThanOrEqual(t0 + 2500 + FRAME + 120);
    w.advance(20000);
    const due = e.state.nextBlinkAt;
    expect(due).toBeLessThan(w.t); // not advanced while drowsy or asleep
    e.handle({ type: "keyDown", code: "KeyA", label: "A" });
    w.advance(FRAME);
    expect(e.state.blinkUntil).toBe(e.state.lastFrame + 120);
    e.destroy();
  });
});

const FRAME = 1000 / 60;
