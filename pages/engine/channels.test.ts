// One frame at a time, the scalar channels of the per-frame update against values worked out
// by hand from their factors: gaze, lean, pupil and roundness, the remaining springs, panting
// and the keyboard shake. Each test sets the state so that exactly one rule decides the result.
import { describe, expect, it } from "vitest";
import { animalById } from "../model/catalogue";
import { pawRest } from "../model/keyboard";
import { quietEngine } from "./testing/fixture";
import { makeSpring, smoothDamp, stepSpring } from "./motion";
import { shakeX } from "./outputs";

const cat = animalById("cat").rig;
const eyeX = (cat.eyes[0].x + cat.eyes[1].x) / 2;
const eyeY = cat.eyes[0].y;

/** An engine at rest with every spontaneous event parked, input 1 s ago. */
function quiet(animal = "cat", t = 50000) {
  const { w, e, s } = quietEngine(animal, t);
  s.lastFrame = t;
  s.look.x = 0;
  s.look.y = 0;
  return { w, e, s };
}

describe("gaze", () => {
  it.each([
    // point relative to the eyes' centre -> goal (length min(1, len / 110))
    [110, 0, 1, 0],
    [0, 220, 0, 1],
    [33, 44, 0.3, 0.4], // 55 units away: half a full look
    [-66, 88, -0.6, 0.8], // exactly 110 away
    [0, 0, 0, 0],
  ])("a key at (%d, %d) from the eyes: goal (%d, %d), reached by 0.16 per frame", (dx, dy, gx, gy) => {
    const { w, e, s } = quiet();
    s.lastKeyAt = w.t - 100;
    s.lastKeyPos.x = eyeX + dx;
    s.lastKeyPos.y = eyeY + dy;
    w.t += 1000 / 60;
    w.frame();
    expect(s.look.x).toBeCloseTo(0.16 * gx, 10);
    expect(s.look.y).toBeCloseTo(0.16 * gy, 10);
    e.destroy();
  });

  it("a pet leaning far towards the mouse watches its own left paw, before the cursor", () => {
    const { w, e, s } = quiet();
    s.lean.x = 0.5;
    s.left.x = s.left.tx = eyeX - 220;
    s.left.y = s.left.ty = eyeY;
    s.cursor.x = eyeX + 300; // a live cursor far to the right loses to the paw
    s.cursor.y = eyeY;
    s.cursorSeen = true;
    s.lastMouseAt = w.t - 3000 + 100;
    w.t += 1000 / 60;
    w.frame();
    expect(s.look.x).toBeCloseTo(-0.16, 3);
    s.lean.x = 0.34; // not leaning far enough: the cursor wins
    s.look.x = 0;
    s.lastFrame = w.t;
    w.t += 1000 / 60;
    w.frame();
    expect(s.look.x).toBeGreaterThan(0.15);
    e.destroy();
  });

  it.each([
    // ms since the key -> the gaze goes to the key (else to the live cursor on the other side)
    [590, true],
    [610, false],
  ])("a key %d ms ago draws the gaze: %s", (ago, toKey) => {
    const { w, e, s } = quiet();
    s.lastKeyAt = w.t + 1000 / 60 - ago;
    s.lastKeyPos.x = eyeX - 200;
    s.lastKeyPos.y = eyeY;
    s.cursor.x = eyeX + 200;
    s.cursor.y = eyeY;
    s.cursorSeen = true;
    s.lastMouseAt = w.t - 100;
    w.t += 1000 / 60;
    w.frame();
    expect(s.look.x).toBeCloseTo(toKey ? -0.16 : 0.16, 10);
    e.destroy();
  });

  it("idle with nothing to look at, the gaze lifts to (0, -0.15)", () => {
    const { w, e, s } = quiet();
    s.lastInputAt = w.t - 15000;
    s.nextGlanceAt = 0; // an idle pet does not glance around
    w.t += 1000 / 60;
    w.frame();
    expect(s.look.x).toBe(0);
    expect(s.look.y).toBeCloseTo(-0.15 * 0.16, 12);
    expect(s.nextGlanceAt).toBe(0);
    e.destroy();
  });

  it("no point and not idle: the resting gaze (0, 0.1) before 3.5 s of silence", () => {
    const { w, e, s } = quiet();
    s.lastInputAt = w.t - 3400;
    s.nextGlanceAt = 0;
    w.t += 1000 / 60;
    w.frame();
    expect([s.look.x, s.look.y]).toEqual([0, 0.1 * 0.16]);
    e.destroy();
  });
});

describe("lean", () => {
  it.each([
    // left paw x (actual), left target x, right target x -> lean target
    [123, 123, 189, 0],
    // the actual position after this frame's spring step counts, not the target
    [51, 200, 189, (123 - (51 + 149 * 0.26 * 0.6)) / 72],
    [51, 51, 189, 1],
    [30, 30, 189, 1],
    [151, 151, 260, -0.85 * 0.5],
    [151, 151, 400, -0.85],
    [87, 87, 260, 0.5 - 0.85 * 0.5],
  ])("left paw at %d (target %d), right target %d: lean towards %d", (lx, ltx, rtx, target) => {
    const { w, e, s } = quiet();
    s.leftTyping = true;
    s.lastKeyAt = w.t - 100; // keeps the right paw's target where it is put
    s.left.x = lx;
    s.left.tx = ltx;
    s.left.y = s.left.ty;
    s.right.tx = rtx;
    const expected = smoothDamp(0, 0, target, 0.3, 1 / 60);
    w.t += 1000 / 60;
    w.frame();
    expect(s.lean.x).toBeCloseTo(expected.x, 12);
    expect(s.lean.v).toBeCloseTo(expected.v, 12);
    e.destroy();
  });

  it("asleep the body straightens", () => {
    const { w, e, s } = quiet();
    s.lastInputAt = w.t - 46000;
    s.lean.x = 0.8;
    s.left.x = s.left.tx = 40;
    const expected = smoothDamp(0.8, 0, 0, 0.3, 1 / 60);
    w.t += 1000 / 60;
    w.frame();
    expect(s.lean.x).toBeCloseTo(expected.x, 12);
    e.destroy();
  });
});

describe("pupil and eye roundness", () => {
  it.each([
    // cursor distance from the eyes, startled, busy -> roundness target, pupil target
    [75, false, false, 0.5, 1 + 0.15 * 0.5],
    [20, false, true, 1, 1.2 + 0.15],
    [200, true, false, 1, 1],
    [200, false, true, 0, 1.2],
  ])("cursor %d units away, startled %s, busy %s: round towards %d, pupil towards %d", (d, startled, busy, round, pupil) => {
    const { w, e, s } = quiet();
    s.cursor.x = eyeX + d;
    s.cursor.y = eyeY;
    s.cursorSeen = true;
    s.lastMouseAt = w.t - 100;
    if (startled) s.startleUntil = w.t + 500;
    if (busy) for (let i = 0; i < 8; i++) s.keyTimes.push(w.t - 1000);
    const spring = makeSpring();
    stepSpring(spring, round, 0.14, 0.7);
    w.t += 1000 / 60;
    w.frame();
    expect(s.roundS.x).toBeCloseTo(spring.x, 12);
    expect(s.pupil).toBeCloseTo(1 + (pupil - 1) * 0.12, 12);
    e.destroy();
  });
});

describe("the remaining springs", () => {
  it.each([
    // state -> bob target, stiffness, damping; sleep target, stiffness, damping
    ["awake", 0, 0.33, 0.7, 0, 0.2, 0.6],
    ["idle", -0.45, 0.04, 0.85, 0, 0.2, 0.6],
    ["asleep", 0.25, 0.33, 0.7, 1, 0.03, 0.86],
  ] as const)("%s: bob and sleep springs", (state, bt, bk, bd, st, sk, sd) => {
    const { w, e, s } = quiet();
    if (state === "idle") s.lastInputAt = w.t - 15000;
    if (state === "asleep") s.lastInputAt = w.t - 46000;
    s.bob.x = 0.1;
    s.bob.v = 0.05;
    s.sleepS.x = 0.5;
    s.sleepS.v = 0.02;
    const bob = { x: 0.1, v: 0.05 };
    stepSpring(bob, bt, bk, bd);
    const sleep = { x: 0.5, v: 0.02 };
    stepSpring(sleep, st, sk, sd);
    w.t += 1000 / 60;
    w.frame();
    expect(s.bob.x).toBeCloseTo(bob.x, 12);
    expect(s.bob.v).toBeCloseTo(bob.v, 12);
    expect(s.sleepS.x).toBeCloseTo(sleep.x, 12);
    expect(s.sleepS.v).toBeCloseTo(sleep.v, 12);
    e.destroy();
  });

  it("the wheel springs back to 0; the ear swing follows this frame's tilt and bob", () => {
    const { w, e, s } = quiet();
    s.wheel.v = -1.6;
    s.tilt.v = 1;
    const wheel = { x: 0, v: -1.6 };
    stepSpring(wheel, 0, 0.18, 0.72);
    w.t += 1000 / 60;
    w.frame();
    expect(s.wheel.x).toBeCloseTo(wheel.x, 12);
    const ear = makeSpring();
    stepSpring(ear, s.tilt.x * 0.8 + s.bob.x * 8, 0.09, 0.82);
    expect(s.ear.x).toBeCloseTo(ear.x, 12);
    expect(s.ear.x).toBeGreaterThan(0.03); // this frame's tilt, not the last one's (0)
    e.destroy();
  });

  it("panting pushes the bob by sin(now / 90) x 0.05 every frame", () => {
    const { w, e, s } = quiet("dog");
    w.t += 1000 / 60;
    s.groomUntil = w.t + 1000;
    s.groomStart = w.t - 100;
    const bob = { x: 0, v: Math.sin(w.t / 90) * 0.05 };
    stepSpring(bob, 0, 0.33, 0.7);
    w.frame();
    expect(s.bob.v).toBeCloseTo(bob.v, 12);
    expect(e.pose().habit).toBe("pant");
    e.destroy();
  });
});

describe("keyboard shake", () => {
  it("decays by 0.86 a frame and stops counting below 0.02", () => {
    const { w, e, s } = quiet();
    s.shake = 1;
    w.t += 1000 / 60;
    w.frame();
    expect(s.shake).toBeCloseTo(0.86, 12);
    // 0.86^26 ≈ 0.0198: the 26th frame is the first without a shake
    for (let i = 1; i < 26; i++) {
      w.t += 1000 / 60;
      w.frame();
    }
    expect(s.shake).toBeLessThan(0.02);
    expect(s.shake).toBeGreaterThan(0.019);
    e.destroy();
  });

  it.each([
    // shake, now -> sideways offset
    [1, 32, 2.2],
    [1, 63.9, 2.2],
    [1, 64, -2.2],
    [0.5, 0, -1.1],
    [0.021, 96, 0.0462],
    [0.02, 96, 0],
    [0, 32, 0],
  ])("shake %d at %d ms: offset %d", (shake, now, x) => {
    expect(shakeX(shake, now)).toBeCloseTo(x, 12);
  });
});

describe("the pose's habit", () => {
  it("is shown only while the habit runs and the pet is not asleep", () => {
    const { w, e, s } = quiet("bunny");
    s.groomUntil = w.t + 1000;
    s.groomStart = w.t;
    w.t += 1000 / 60;
    w.frame();
    expect(e.pose().habit).toBe("hop");
    s.lastInputAt = w.t - 46000;
    w.t += 1000 / 60;
    w.frame();
    expect(e.pose().mood).toBe("asleep");
    expect(e.pose().habit).toBe(null);
    expect(e.pose().hop).toBe(0);
    e.destroy();
  });

  it("the right paw rests at its rest point without a lean", () => {
    const { w, e, s } = quiet();
    w.t += 1000 / 60;
    w.frame();
    expect([s.right.tx, s.right.ty]).toEqual([pawRest.right.x, pawRest.right.y]);
    e.destroy();
  });
});

describe("hop", () => {
  it.each([
    // ms since the habit started -> hop height
    [0, 0],
    [162.5, 9 * Math.sin(Math.PI / 4)],
    [325, 9],
    [650, 0],
    [975, 6],
    [1137.5, 6 * Math.sin((3 * Math.PI) / 4)],
    [1300, 0],
    [1400, 0],
  ])("%d ms into the bunny's habit: %d units up", (ms, height) => {
    const { w, e, s } = quiet("bunny");
    w.t += 1000 / 60;
    s.groomStart = w.t - ms;
    s.groomUntil = s.groomStart + 1500;
    w.frame();
    expect(s.hop).toBeCloseTo(height, 10);
    e.destroy();
  });

  it("only the bunny's habit hops", () => {
    const { w, e, s } = quiet("dog");
    w.t += 1000 / 60;
    s.groomStart = w.t - 325;
    s.groomUntil = s.groomStart + 2800;
    w.frame();
    expect(s.hop).toBe(0);
    e.destroy();
  });
});

describe("yawn", () => {
  it("the first drowsy frame yawns for 1700 ms, once until an input clears it", () => {
    const { w, e, s } = quiet();
    s.yawned = false;
    s.lastInputAt = w.t - 22600;
    w.t += 1000 / 60;
    w.frame();
    expect([s.yawned, s.yawnUntil - w.t]).toEqual([true, 1700]);
    expect(e.pose().mouth).toBe("yawn");
    const until = s.yawnUntil;
    w.t += 1000 / 60;
    w.frame();
    expect(s.yawnUntil).toBe(until);
    e.handle({ type: "mouseUp", button: "left" });
    expect([s.yawned, s.yawnUntil]).toEqual([false, 0]);
    e.destroy();
  });
});
