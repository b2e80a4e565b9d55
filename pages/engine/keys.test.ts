import { describe, expect, it } from "vitest";
import { pawContactDrop } from "../model/geometry";
import { keyForCode, pawRest } from "../model/keyboard";
import { fakePage, FRAME_MS, makeEngine, World } from "./testing/fixture";
import { makePaw, stepPawSmooth, stepPawSpring, type PawState } from "./motion";

const down = (code: string, label = code.slice(-1)) => ({ type: "keyDown", code, label });
const up = (code: string) => ({ type: "keyUp", code });

function setup(animal = "cat") {
  const w = new World();
  const e = makeEngine(w, { animal, page: null });
  return { w, e, s: e.state };
}

describe("keyDown chooses the paw by the keyboard's halves", () => {
  const middle = 196;
  it.each([
    ["KeyE", "left"],
    ["KeyR", "left"],
    ["KeyF", "left"],
    ["KeyV", "left"],
    ["Num5", "left"],
    ["KeyT", "left"],
    ["Num6", "left"],
    ["KeyY", "right"],
    ["KeyH", "right"],
    ["Num7", "right"],
    ["F13", keyForCode("F13").x < middle ? "left" : "right"],
  ] as const)("%s goes to the %s paw, for every animal", (code, side) => {
    for (const animal of ["cat", "dog", "bunny"]) {
      const { e, s } = setup(animal);
      const key = keyForCode(code);
      e.handle(down(code));
      const paw = side === "left" ? s.left : s.right;
      const other = side === "left" ? s.right : s.left;
      expect([paw.tx, paw.ty, paw.press]).toEqual([key.x, key.y - pawContactDrop(0), 1]);
      expect(other.press).toBe(0);
      expect(s.leftTyping).toBe(side === "left");
      expect(s.pressed.get(code)).toBe(key.id);
      e.destroy();
    }
  });
});

describe("Return", () => {
  it("brings both paws down, bobs and shakes the keyboard", () => {
    const { e, s } = setup();
    const key = keyForCode("Return");
    e.handle(down("Return", "⏎"));
    expect([s.left.tx, s.left.ty]).toEqual([pawRest.left.x + 4, key.y - pawContactDrop(0)]);
    expect([s.right.tx, s.right.ty]).toEqual([key.x, key.y - pawContactDrop(0)]);
    expect([s.left.press, s.right.press, s.shake]).toEqual([1, 1, 1]);
    expect(s.leftTyping).toBe(true);
    expect(s.bob.v).toBeCloseTo(1.4, 10);
    expect(e.shakeX()).not.toBe(0);
    e.destroy();
  });

  it("auto-repeated, presses with the right paw only and bobs no more", () => {
    const { e, s } = setup();
    e.handle(down("Return", "⏎"));
    s.left.press = 0;
    s.right.press = 0;
    const bob = s.bob.v;
    e.handle(down("Return", "⏎"));
    expect([s.left.press, s.right.press]).toEqual([0, 1]);
    expect(s.bob.v).toBe(bob);
    e.destroy();
  });

  it("KpReturn is the same two-paw press", () => {
    const { e, s } = setup();
    e.handle(down("KpReturn", "⏎"));
    expect([s.left.press, s.right.press, s.shake]).toEqual([1, 1, 1]);
    e.destroy();
  });
});

describe("auto-repeat", () => {
  it("moves and presses the paw and counts, with no bob, popup or spark", () => {
    const { e, s } = setup();
    e.handle(down("KeyK", "K"));
    const bob = s.bob.v;
    s.right.press = 0;
    s.excite = 0.9;
    for (let i = 0; i < 5; i++) e.handle(down("KeyK", "K"));
    expect(s.right.press).toBe(1);
    expect(s.bob.v).toBe(bob);
    expect(e.popups()).toHaveLength(1);
    expect(s.sparkEvery).toBe(0);
    expect(s.keyTimes.count).toBe(6);
    e.destroy();
  });

  it("first press bobs by min(0.55, 0.32 + 0.25 excite)", () => {
    for (const [excite, bob] of [
      [0, 0.32],
      [0.4, 0.42],
      [1, 0.55],
    ]) {
      const { e, s } = setup();
      s.excite = excite!;
      e.handle(down("KeyK", "K"));
      expect(s.bob.v).toBeCloseTo(bob!, 10);
      e.destroy();
    }
  });
});

describe("popups", () => {
  it("a key popup above and right of the key, drifting 14..36", () => {
    const { w, e } = setup();
    w.queueRandom(0.5);
    const key = keyForCode("KeyG");
    e.handle(down("KeyG", "G"));
    expect(e.popups()).toEqual([{ kind: "key", label: "G", x: key.x + 40, y: key.y - 24, drift: 25, id: 1 }]);
    e.destroy();
  });

  it("an empty label makes no popup", () => {
    const { e } = setup();
    e.handle(down("KeyG", ""));
    e.handle({ type: "keyDown", code: "KeyH" });
    expect(e.popups()).toEqual([]);
    e.destroy();
  });

  it("twenty quick keys keep at most 17; each goes 950 ms after it came", () => {
    const { w, e } = setup();
    const t0 = w.t;
    let most = 0;
    for (let i = 0; i < 20; i++) {
      e.handle(down(`Key${"ABCDEFGHIJKLMNOPQRST"[i]}`));
      e.handle(up(`Key${"ABCDEFGHIJKLMNOPQRST"[i]}`));
      most = Math.max(most, e.popups().length);
      w.runTimersUntil(w.t + 20);
    }
    expect(most).toBe(17);
    expect(e.popups().map((p) => p.id)).toEqual([...Array(17).keys()].map((i) => i + 4));
    // only the 17 kept popups still have removal timers
    expect(e.pendingTimers).toBe(17);
    w.runTimersUntil(t0 + 3 * 20 + 950 - 1);
    expect(e.popups()[0]!.id).toBe(4);
    w.runTimersUntil(t0 + 3 * 20 + 950);
    expect(e.popups()[0]!.id).toBe(5);
    w.runTimersUntil(t0 + 19 * 20 + 950);
    expect(e.popups()).toEqual([]);
    e.destroy();
  });

  it("sparks on every third fresh key while excite > 0.6, living 700 ms", () => {
    const { w, e, s } = setup();
    s.excite = 0.7;
    const kinds: string[] = [];
    for (const [i, code] of ["KeyA", "KeyS", "KeyD", "KeyF", "KeyG", "KeyH"].entries()) {
      // drift of the key; then, on every third key, the spark's x and then its drift
      if (i % 3 === 2) w.queueRandom(0.5, 0.75, 0.25);
      else w.queueRandom(0.5);
      e.handle(down(code, code.slice(3)));
      kinds.push(e.popups().at(-1)!.kind);
    }
    expect(kinds).toEqual(["key", "key", "spark", "key", "key", "spark"]);
    const spark = e.popups()[3]!;
    expect(spark).toMatchObject({ kind: "spark", label: "✦", y: s.left.ty - 12 });
    expect(spark.drift).toBeCloseTo(-7.5, 10);
    // the third key (D) was typed by the left paw, so the spark sits near its target
    expect(spark.x).toBeCloseTo(keyForCode("KeyD").x + 7.5, 10);
    const t = w.t;
    w.runTimersUntil(t + 699);
    expect(e.popups().filter((p) => p.kind === "spark")).toHaveLength(2);
    w.runTimersUntil(t + 700);
    expect(e.popups().filter((p) => p.kind === "spark")).toHaveLength(0);
    expect(e.popups()).toHaveLength(6);
    e.destroy();
  });

  it("no sparks at excite 0.6 or below", () => {
    const { e, s } = setup();
    s.excite = 0.6;
    for (const code of ["KeyA", "KeyS", "KeyD", "KeyF"]) e.handle(down(code));
    expect(e.popups().every((p) => p.kind === "key")).toBe(true);
    expect(s.sparkEvery).toBe(0);
    e.destroy();
  });
});

describe("keyUp", () => {
  it("releases the key and lifts the working paws 6 units", () => {
    const { e, s } = setup();
    e.handle(down("KeyA"));
    const ly = s.left.ty;
    const ry = s.right.ty;
    e.handle(up("KeyA"));
    expect(s.pressed.size).toBe(0);
    expect(e.pressed().size).toBe(0);
    expect([s.left.ty, s.right.ty]).toEqual([ly - 6, ry - 6]);
    e.destroy();
  });

  it("does not lift the mousing left paw", () => {
    const { e, s } = setup();
    e.handle(down("KeyK"));
    const ly = s.left.ty;
    e.handle(up("KeyK"));
    expect(s.left.ty).toBe(ly);
    expect(s.right.ty).toBeCloseTo(keyForCode("KeyK").y - pawContactDrop(0) - 6, 10);
    e.destroy();
  });

  it("a run of left-paw keys lifts the resting right paw once, not 6 units per release", () => {
    const { w, e, s } = setup();
    const ry = s.right.ty;
    for (const code of ["KeyA", "KeyS", "KeyD", "KeyW", "KeyE", "KeyA", "KeyS", "KeyD"]) {
      e.handle(down(code));
      w.advance(40);
      e.handle(up(code));
      w.advance(40);
    }
    expect(s.right.ty).toBe(ry - 6);
    // 650 ms after the last key the right paw rests again
    w.advance(700);
    expect(s.right.ty).toBe(pawRest.right.y);
    e.destroy();
  });

  it("a keyUp never seen pressed only lifts the paws", () => {
    const { e, s } = setup();
    e.handle(up("KeyQ"));
    expect(s.pressed.size).toBe(0);
    expect(s.right.ty).toBe(pawRest.right.y - 6);
    e.destroy();
  });

  it("two codes on one key: releasing one leaves the key held", () => {
    const { e } = setup();
    e.handle(down("ShiftLeft", "Shif"));
    e.handle(down("ControlLeft", "Cont"));
    const id = keyForCode("ShiftLeft").id;
    expect([...e.pressed()]).toEqual([id]);
    e.handle(up("ShiftLeft"));
    expect([...e.pressed()]).toEqual([id]);
    e.handle(up("ControlLeft"));
    expect([...e.pressed()]).toEqual([]);
    e.destroy();
  });

  it("an unknown code presses and releases the same fallback key", () => {
    const { e } = setup();
    e.handle(down("F13", "F13"));
    expect([...e.pressed()]).toEqual([keyForCode("F13").id]);
    e.handle(up("F13"));
    expect(e.pressed().size).toBe(0);
    e.destroy();
  });
});

describe("typing rate", () => {
  it.each([
    // keys within 1.5 s -> mood, excite target, pupil target
    [4, "calm", 0, 1],
    [7, "calm", 0.375, 1],
    [8, "busy", 0.5, 1.2],
    [12, "busy", 1, 1.2],
    [20, "busy", 1, 1.2],
  ])("%d keys: %s, excite towards %d, pupil towards %d", (n, mood, excite, pupil) => {
    const { w, e, s } = setup();
    for (let i = 0; i < n; i++) {
      e.handle(down("KeyK", ""));
      e.handle(up("KeyK"));
    }
    w.advance(FRAME_MS);
    expect(e.pose().mood).toBe(mood);
    for (let i = 0; i < 200; i++) {
      s.keyTimes.prune(w.t, 1500); // hold the count still while the channels converge
      w.t += 0.001;
      w.frame();
    }
    expect(s.excite).toBeCloseTo(excite, 2);
    expect(s.pupil).toBeCloseTo(pupil, 2);
    e.destroy();
  });

  it("keys older than 1.5 s stop counting", () => {
    const { w, e } = setup();
    for (let i = 0; i < 8; i++) e.handle(down("KeyK", ""));
    w.advance(1490);
    expect(e.pose().mood).toBe("busy");
    w.advance(20);
    expect(e.pose().mood).toBe("calm");
    e.destroy();
  });
});

describe("mouse input", () => {
  it.each([
    // x, y px on a 1920 x 1080 screen at scale 1 -> offset
    [0, 0, -7, -5],
    [960, 540, 0, 0],
    [2500, 2000, 7, 5],
    [480, 810, -3.5, 2.5],
  ])("a move to (%d, %d) puts the drawn mouse at (%d, %d)", (x, y, ox, oy) => {
    const w = new World();
    const e = makeEngine(w);
    e.handle({ type: "move", x, y });
    expect(e.mouseOffset().x).toBeCloseTo(ox, 10);
    expect(e.mouseOffset().y).toBeCloseTo(oy, 10);
    e.destroy();
  });

  it.each([
    [{ type: "move", x: 5, y: 5 }, true],
    [{ type: "wheel", dy: 1 }, true],
    [{ type: "mouseDown", button: "right" }, true],
    [{ type: "mouseUp", button: "left" }, false],
    [{ type: "keyUp", code: "KeyA" }, false],
  ])("%j while the left paw types: takes it to the mouse %s", (input, takes) => {
    const { w, e, s } = setup();
    e.handle(down("KeyA"));
    w.advance(100);
    e.handle(input);
    expect(s.leftTyping).toBe(!takes);
    e.destroy();
  });

  it("a move or a click takes the left paw off the keyboard to the mouse", () => {
    const { w, e, s } = setup();
    e.handle(down("KeyA"));
    expect(s.leftTyping).toBe(true);
    e.handle({ type: "mouseDown", button: "left" });
    expect(s.leftTyping).toBe(false);
    expect(e.mouseDown()).toEqual({ left: true, right: false });
    expect(s.left.press).toBe(1);
    w.advance(FRAME_MS);
    expect([s.left.tx, s.left.ty]).toEqual([61.5, 278]);
    e.handle({ type: "mouseUp", button: "left" });
    expect(e.mouseDown()).toEqual({ left: false, right: false });
    w.advance(2300);
    expect([s.left.tx, s.left.ty]).toEqual([pawRest.left.x, pawRest.left.y]);
    e.destroy();
  });

  it.each([
    // x, y px, window scale -> offset: the screen's logical size counts in physical pixels
    [1920, 1080, 2, 0, 0],
    [3840, 0, 2, 7, -5],
    [960, 1620, 2, -3.5, 2.5],
  ])("a move to (%d, %d) px at scale %d puts the drawn mouse at (%d, %d)", (x, y, scale, ox, oy) => {
    const w = new World();
    const e = makeEngine(w, { page: fakePage(scale) });
    expect(e.state.win.scale).toBe(scale);
    e.handle({ type: "move", x, y });
    expect(e.mouseOffset().x).toBeCloseTo(ox, 10);
    expect(e.mouseOffset().y).toBeCloseTo(oy, 10);
    e.destroy();
  });

  it("the mousing paw sits on the drawn mouse for 2200 ms after the last move, or while a button is held", () => {
    const { w, e, s } = setup();
    s.win.x = 0;
    e.handle({ type: "move", x: 0, y: 0 }); // no screen known: the mouse stays centred
    s.mouseOffset.x = -7;
    s.mouseOffset.y = -5;
    w.advance(2190);
    expect([s.left.tx, s.left.ty]).toEqual([60 - 7 + 1.5, 280 - 5 - 2]);
    w.advance(20);
    expect([s.left.tx, s.left.ty]).toEqual([pawRest.left.x, pawRest.left.y]);
    e.handle({ type: "mouseDown", button: "right" });
    expect(e.mouseDown()).toEqual({ left: false, right: true });
    w.advance(3000);
    expect([s.left.tx, s.left.ty]).toEqual([60 - 7 + 1.5, 280 - 5 - 2]);
    e.handle({ type: "mouseUp", button: "left" });
    expect(e.mouseDown()).toEqual({ left: false, right: true });
    e.handle({ type: "mouseUp", button: "right" });
    expect(e.mouseDown()).toEqual({ left: false, right: false });
    w.advance(2300);
    expect([s.left.tx, s.left.ty]).toEqual([pawRest.left.x, pawRest.left.y]);
    e.destroy();
  });

  it.each([
    [1, -1.6],
    [-1, 1.6],
    [0, 1.6],
  ])("wheel dy %d turns the wheel by %d", (dy, v) => {
    const { e, s } = setup();
    e.handle({ type: "wheel", dy });
    expect(s.wheel.v).toBe(v);
    expect(s.left.press).toBe(0.45);
    e.destroy();
  });

  it("an unknown button still presses the paw and bobs", () => {
    const { e, s } = setup();
    e.handle({ type: "mouseDown", button: "middle" });
    expect(e.mouseDown()).toEqual({ left: false, right: false });
    expect(s.left.press).toBe(1);
    expect(s.bob.v).toBeCloseTo(0.25, 10);
    e.destroy();
  });
});

describe("payloads that are not PetInputs", () => {
  it.each([null, 42, "keyDown", {}, { type: "keyDown" }, { type: "move", x: "1", y: 2 }, { type: "wheel" }])(
    "%j changes nothing",
    (payload) => {
      const { w, e, s } = setup();
      w.t += 5000;
      const before = s.lastInputAt;
      e.handle(payload);
      expect(s.lastInputAt).toBe(before);
      expect(s.pressed.size).toBe(0);
      e.destroy();
    },
  );

  it("an input of another type only counts as activity", () => {
    const { w, e, s } = setup();
    w.t += 5000;
    e.handle({ type: "scroll" });
    expect(s.lastInputAt).toBe(w.t);
    e.destroy();
  });
});

describe("paw motion", () => {
  function copy(p: PawState): PawState {
    return { ...makePaw(0, 0), ...p };
  }

  it("a typing left paw springs with 0.26 / 0.6, the right with 0.34 / 0.55", () => {
    const { w, e, s } = setup();
    e.handle(down("KeyA"));
    e.handle(down("KeyK"));
    const left = copy(s.left);
    const right = copy(s.right);
    stepPawSpring(left, 0.26, 0.6);
    stepPawSpring(right, 0.34, 0.55);
    w.advance(FRAME_MS);
    expect([s.left.x, s.left.y, s.left.vx, s.left.press]).toEqual([left.x, left.y, left.vx, left.press]);
    expect([s.right.x, s.right.y, s.right.vy, s.right.press]).toEqual([right.x, right.y, right.vy, right.press]);
    e.destroy();
  });

  it("the mousing left paw glides by smoothDamp over 0.42 s with the frame's time", () => {
    const { w, e, s } = setup();
    w.advance(FRAME_MS); // a first frame, so the next one measures its own length
    e.handle({ type: "mouseDown", button: "left" });
    const left = copy(s.left);
    left.tx = 61.5;
    left.ty = 278;
    stepPawSmooth(left, 0.42, 0.03);
    w.advance(30, 30);
    expect(s.left.x).toBeCloseTo(left.x, 12);
    expect(s.left.y).toBeCloseTo(left.y, 12);
    expect(s.left.vx).toBeCloseTo(left.vx, 12);
    e.destroy();
  });
});

describe("excitement", () => {
  it.each([
    // keys within 1.5 s, excite before -> excite after one frame (8 % of the way per frame)
    [12, 0, 0.08],
    [8, 0, 0.04],
    [4, 0.5, 0.46],
    [16, 0.5, 0.54],
  ])("%d keys from %d: %d after one frame", (n, before, after) => {
    const { w, e, s } = setup();
    for (let i = 0; i < n; i++) s.keyTimes.push(w.t - 100);
    s.excite = before;
    w.advance(FRAME_MS);
    expect(s.excite).toBeCloseTo(after, 12);
    e.destroy();
  });
});
