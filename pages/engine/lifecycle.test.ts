import { describe, expect, it } from "vitest";
import { createPageBridge } from "../bridge";
import { FakeHost } from "../bridge/testing/fake-host";
import { sendDemoAction } from "../settings/demo";
import { pawRest } from "../model/keyboard";
import { fakePage, FRAME_MS, makeEngine, quietEngine, World } from "./testing/fixture";
import { standaloneLabel } from "./standaloneInput";

function keyEvent(type: string, code: string, key: string): Event {
  return Object.assign(new Event(type), { code, key });
}

function pointerEvent(type: string, props: Record<string, number>): Event {
  return Object.assign(new Event(type), props);
}

/** Lets pending promise callbacks (the host's answers) run. */
const settle = () => new Promise<void>((r) => setTimeout(r, 0));

/** A host whose window sits at `place`: the place its start queries answer with. */
function hostAt(place: { x: number; y: number; scale: number }): FakeHost {
  return new FakeHost("main", {
    window_outer_position: () => ({ x: place.x, y: place.y }),
    window_scale_factor: () => place.scale,
  });
}

/** A hosted engine that has heard where its window starts. */
async function placedEngine(w: World, host: FakeHost): Promise<ReturnType<typeof makeEngine>> {
  const e = makeEngine(w, { host });
  await settle();
  return e;
}

describe("redraw decision", () => {
  it("a settled engine sleeps: no frame and no timer while asleep; a key wakes it for the next frame", () => {
    const w = new World();
    const e = makeEngine(w, { page: null, sleepAfterSec: 10 });
    let redraws = 0;
    e.subscribe(() => redraws++);
    w.advance(30000); // asleep and settled
    redraws = 0;
    expect(w.pendingFrames).toBe(0);
    expect(w.pendingTimers).toBe(0);
    e.handle({ type: "keyDown", code: "KeyA", label: "" });
    expect(w.pendingFrames).toBe(1);
    w.t += FRAME_MS;
    w.frame();
    expect(redraws).toBe(1);
    e.destroy();
  });

  it("a running habit redraws every frame, so the hop is drawn although no spring moves", () => {
    const w = new World();
    const e = makeEngine(w, { page: null, animal: "bunny" });
    const s = e.state;
    w.advance(5000); // settled, before the first habit is due
    s.nextBlinkAt = s.nextEarMoveAt = s.nextTwitchAt = s.nextGlanceAt = Infinity;
    w.advance(1000);
    let redraws = 0;
    e.subscribe(() => redraws++);
    w.advance(200);
    expect(redraws).toBe(0);
    s.groomStart = w.t;
    s.groomUntil = w.t + 1500;
    // the habit's head tilt (2) and smile already in place: only the habit itself changes
    Object.assign(s.tilt, { x: 2, v: 0 });
    Object.assign(s.bob, { x: 0, v: 0 });
    Object.assign(s.ear, { x: 1.6, v: 0 });
    s.mouth = "smile";
    e.clock.wake(); // the state was changed behind the engine's back
    for (let i = 0; i < 30; i++) {
      w.t += FRAME_MS;
      w.frame();
    }
    expect(redraws).toBe(30);
    e.destroy();
  });

  // A settled pet at a time where sin(now / 140) = 0, so excitement does not sway the head.
  const T = 140 * Math.PI * 400;
  type Settled = ReturnType<typeof makeEngine>["state"];
  const nudges: Array<[string, (s: Settled) => void, boolean]> = [
    ["nothing", () => {}, false],
    // with v = 0 and the target 0, a spring's moving sum after one step equals its x
    ["earL 0.016 (threshold 0.02)", (s) => void (s.earL.x = 0.016), false],
    ["earL 0.024", (s) => void (s.earL.x = 0.024), true],
    ["earR 0.016", (s) => void (s.earR.x = 0.016), false],
    ["earR 0.024", (s) => void (s.earR.x = 0.024), true],
    ["wheel 0.008 (threshold 0.01)", (s) => void (s.wheel.x = 0.008), false],
    ["wheel 0.012", (s) => void (s.wheel.x = 0.012), true],
    ["sleep 0.0024 (threshold 0.003)", (s) => void (s.sleepS.x = 0.0024), false],
    ["sleep 0.0036", (s) => void (s.sleepS.x = 0.0036), true],
    ["round 0.0024 (threshold 0.003)", (s) => void (s.roundS.x = 0.0024), false],
    ["round 0.0036", (s) => void (s.roundS.x = 0.0036), true],
    ["ear 0.008 (threshold 0.01)", (s) => void (s.ear.x = 0.008), false],
    ["ear 0.012", (s) => void (s.ear.x = 0.012), true],
    ["tilt 0.008 (threshold 0.01)", (s) => void (s.tilt.x = 0.008), false],
    ["tilt 0.012", (s) => void (s.tilt.x = 0.012), true],
    // bob: its ear swing (8 x bob) stays under the ear's threshold in both rows
    ["bob settling (sum 0.0029, threshold 0.004)", (s) => Object.assign(s.bob, { x: 0.0025, v: -0.003 }), false],
    ["bob moving (sum 0.0050)", (s) => Object.assign(s.bob, { x: 0.0025, v: -0.0045 }), true],
    // look and pupil move 16 % and 12 % of the way per frame; what is left is compared with 0.005
    ["look 0.0057 off (0.0048 left)", (s) => void (s.look.y = 0.1 + 0.0057), false],
    ["look 0.0063 off (0.0053 left)", (s) => void (s.look.y = 0.1 + 0.0063), true],
    ["pupil 0.0054 off (0.0048 left)", (s) => void (s.pupil = 1.0054), false],
    ["pupil 0.006 off (0.0053 left)", (s) => void (s.pupil = 1.006), true],
    ["keyboard shake 0.0225 (0.0194 after its decay, threshold 0.02)", (s) => void (s.shake = 0.0225), false],
    ["keyboard shake 0.0245 (0.0211 after its decay)", (s) => void (s.shake = 0.0245), true],
    // a lean back towards the keyboard (the resting paw does not follow it); one smoothing step
    // of 1/60 s from rest leaves a moving sum of 1.0055 x the lean
    ["lean -0.0028 (threshold 0.003)", (s) => void (s.lean.x = -0.0028), false],
    ["lean -0.0031", (s) => void (s.lean.x = -0.0031), true],
    ["excitement still at its target 0.125 (five keys) sways the head", (s) => {
      for (let i = 0; i < 5; i++) s.keyTimes.push(T - 100);
      s.excite = 0.125;
    }, true],
    ["excitement 0.0105 falling towards 0 (0.0097 left, threshold 0.01)", (s) => void (s.excite = 0.0105), false],
    ["excitement 0.0115 falling towards 0 (0.0106 left)", (s) => void (s.excite = 0.0115), true],
  ];
  it.each(nudges)("a settled pet nudged by %s: redraw %s", (_name, nudge, redraw) => {
    const w = new World(T - 2000);
    const e = makeEngine(w, { page: null });
    const s = e.state;
    w.advance(2000 - FRAME_MS);
    // settle every channel exactly and park everything spontaneous
    s.nextBlinkAt = s.nextEarMoveAt = s.nextTwitchAt = s.nextGroomAt = s.nextGlanceAt = Infinity;
    s.lastInputAt = w.t - 1000;
    s.blinkUntil = s.twitchUntil = s.earMoveUntil = 0;
    for (const spring of [s.tilt, s.bob, s.lean, s.sleepS, s.ear, s.earL, s.earR, s.roundS, s.wheel]) {
      spring.x = 0;
      spring.v = 0;
    }
    for (const paw of [s.left, s.right]) Object.assign(paw, { x: paw.tx, y: paw.ty, vx: 0, vy: 0, press: 0 });
    Object.assign(s.look, { x: 0, y: 0.1 });
    s.pupil = 1;
    s.excite = 0;
    Object.assign(s, { eyes: "open", mood: "calm", mouth: "closed", twitch: 0 });
    w.t = T;
    nudge(s);
    let redraws = 0;
    e.subscribe(() => redraws++);
    e.clock.wake(); // the state was changed behind the engine's back
    w.frame();
    expect(redraws).toBe(redraw ? 1 : 0);
    e.destroy();
  });

  it("the first frames after creation redraw until the pet has settled", () => {
    const w = new World();
    const e = makeEngine(w, { page: null });
    const calls: number[] = [];
    e.subscribe(() => calls.push(w.t));
    w.advance(FRAME_MS);
    expect(calls).toHaveLength(1); // the gaze starts moving to its rest
    e.destroy();
  });

  it("every change of the popup list redraws on the next frame, settled or not", () => {
    const { w, e } = quietEngine();
    w.advance(5000); // settled: only the popups call for frames
    let popupsSeen: number[] = [];
    e.subscribe(() => popupsSeen.push(e.popups().length));
    e.addPopup({ kind: "spark", label: "✦", x: 1, y: 2, drift: 0 }, 200);
    expect(popupsSeen).toEqual([]); // nothing is drawn between frames
    w.advance(FRAME_MS);
    expect(popupsSeen).toEqual([1]);
    popupsSeen = [];
    w.advance(300);
    expect(popupsSeen).toEqual([0]);
    expect(e.popups()).toEqual([]);
    e.destroy();
  });

  it("an unsubscribed listener hears nothing more", () => {
    const w = new World();
    const e = makeEngine(w, { page: null });
    let redraws = 0;
    const stop = e.subscribe(() => redraws++);
    stop();
    e.addPopup({ kind: "spark", label: "✦", x: 1, y: 2, drift: 0 });
    expect(redraws).toBe(0);
    e.destroy();
  });

  it("the pressed set keeps its identity until a key changes", () => {
    const w = new World();
    const e = makeEngine(w, { page: null });
    const empty = e.pressed();
    expect(e.pressed()).toBe(empty);
    e.handle({ type: "keyDown", code: "KeyA", label: "" });
    const one = e.pressed();
    expect(one).not.toBe(empty);
    e.handle({ type: "keyDown", code: "KeyA", label: "" }); // a repeat changes nothing drawn
    expect(e.pressed()).toBe(one);
    e.destroy();
  });
});

describe("a new pet", () => {
  it.each([100, 400, 2000])(
    "made %d ms after the page started, sits at rest with a neutral gaze until something happens",
    (t0) => {
      const w = new World(t0);
      const e = makeEngine(w, { page: null });
      // Until 3.5 s without input the pet has no reason to look around.
      for (let t = 0; t < 3000; t += FRAME_MS) {
        w.advance(FRAME_MS);
        const pose = e.pose();
        expect(pose.leftPaw).toEqual({ ...pawRest.left, press: 0 });
        expect(pose.rightPaw).toEqual({ ...pawRest.right, press: 0 });
        expect(pose.lean).toBe(0);
        expect(pose.look.x).toBe(0);
        expect(pose.look.y).toBeGreaterThanOrEqual(0);
        expect(pose.look.y).toBeLessThanOrEqual(0.1);
      }
      e.destroy();
    },
  );
});

describe("time steps", () => {
  it("the first frame uses 1/60 s and a stall is clamped to 0.05 s (lean channel)", async () => {
    const { smoothDamp } = await import("./motion");
    for (const [gap, dt] of [
      [0, 1 / 60],
      [200, 0.05],
      [30, 0.03],
    ] as const) {
      const w = new World();
      const e = makeEngine(w, { page: null });
      const s = e.state;
      if (gap > 0) {
        w.frame();
        w.t += gap;
      }
      // reach far for the mouse: the lean target becomes 1
      s.left.x = 40;
      s.left.tx = 40;
      s.leftTyping = true;
      s.lastKeyAt = w.t;
      const before = { x: s.lean.x, v: s.lean.v };
      const expected = smoothDamp(before.x, before.v, 1, 0.3, dt);
      w.frame();
      expect(s.lean.x).toBeCloseTo(expected.x, 10);
      e.destroy();
    }
  });
});

describe("gaze and eye roundness", () => {
  it("a key pressed under 600 ms ago draws the gaze even while the cursor moves", () => {
    const w = new World();
    const e = makeEngine(w);
    e.handle({ type: "move", x: 0, y: 0 }); // far up-left
    e.handle({ type: "keyDown", code: "Slash", label: "" }); // far right, below
    w.advance(500);
    expect(e.state.look.x).toBeGreaterThan(0.3);
    w.advance(200);
    e.handle({ type: "move", x: 0, y: 0 });
    w.advance(500);
    expect(e.state.look.x).toBeLessThan(0);
    e.destroy();
  });

  it("the cursor counts only after a move and within 3 s of the last mouse event", () => {
    const w = new World();
    const e = makeEngine(w);
    e.handle({ type: "mouseDown", button: "left" }); // no move yet: cursor ignored
    w.advance(500);
    expect(e.state.look.x).toBeCloseTo(0, 3);
    expect(e.pose().round).toBe(0);
    e.handle({ type: "move", x: 170, y: 97 }); // on the cat's eyes
    w.advance(1000);
    expect(e.pose().round).toBeGreaterThan(0.95);
    expect(e.pose().pupil).toBeGreaterThan(1.14);
    w.advance(2500);
    expect(e.pose().round).toBeLessThan(0.05);
    e.destroy();
  });

  it.each([
    // distance from the eyes' centre -> roundness
    [30, 1],
    [40, 1],
    [75, 0.5],
    [110, 0],
    [200, 0],
  ])("a cursor %d units from the eyes gives roundness %d", (d, round) => {
    const w = new World();
    const e = makeEngine(w);
    const eyeX = 170;
    const eyeY = 96.88;
    for (let i = 0; i < 100; i++) {
      e.handle({ type: "move", x: eyeX + d, y: eyeY });
      w.advance(FRAME_MS);
    }
    expect(e.pose().round).toBeCloseTo(round, 2);
    e.destroy();
  });

  it("the window position and scale turn the cursor into scene units", async () => {
    const w = new World();
    const host = hostAt({ x: 1000, y: 500, scale: 2 });
    const e = await placedEngine(w, host);
    expect(e.state.win).toEqual({ x: 1000, y: 500, scale: 2 });
    for (let i = 0; i < 100; i++) {
      host.deliver("pet-input", { type: "move", x: 1000 + 2 * 170, y: 500 + 2 * 96.88 });
      w.advance(FRAME_MS);
    }
    expect(e.pose().round).toBeCloseTo(1, 2);
    e.destroy();
  });
});

describe("a window on a monitor left of the primary one", () => {
  // Screen coordinates there are negative; they are positions like any other.
  const win = { x: -1920, y: 200, scale: 1.5 };
  const eyes = { x: 170, y: 96.88 };

  it.each([
    // cursor in scene units relative to the eyes -> gaze goal x, eye roundness target
    [150, 0, 1, 0],
    [-55, 0, -0.5, 0.786],
    [0, 20, 0, 1],
  ])("a cursor at (%d, %d) from the eyes turns them: goal x %d, roundness %d", async (dx, dy, goalX, round) => {
    const w = new World();
    const host = hostAt(win);
    const e = await placedEngine(w, host);
    const sx = win.x + (eyes.x + dx) * win.scale;
    const sy = win.y + (eyes.y + dy) * win.scale;
    host.deliver("pet-input", { type: "move", x: sx, y: sy });
    w.advance(FRAME_MS);
    // One frame: the gaze moves 0.16 of the way to its goal, the roundness one spring step.
    const pose = e.pose();
    expect(pose.look.x).toBeCloseTo(0.16 * goalX, 3);
    expect(pose.round).toBeCloseTo(round * 0.14 * 0.7, 3);
    e.destroy();
  });
});

describe("pose ranges", () => {
  it("lean, sleep and round are clamped; tilt, bob and the ears are not", () => {
    const w = new World();
    const e = makeEngine(w, { page: null });
    const s = e.state;
    Object.assign(s.lean, { x: 1.5 });
    Object.assign(s.sleepS, { x: 1.2 });
    Object.assign(s.roundS, { x: -0.3 });
    Object.assign(s.tilt, { x: 20 });
    Object.assign(s.bob, { x: -2 });
    Object.assign(s.earL, { x: 25 });
    const pose = e.pose();
    expect([pose.lean, pose.sleep, pose.round, pose.tilt, pose.bob, pose.earL]).toEqual([1.08, 1, 0, 20, -2, 25]);
    s.lean.x = -3;
    expect(e.pose().lean).toBe(-1);
    e.destroy();
  });
});

describe("input routes", () => {
  it("hosted, global: pet-input payloads reach the engine; pet-demo plays", () => {
    const w = new World();
    const host = new FakeHost();
    const e = makeEngine(w, { host, source: "global" });
    host.deliver("pet-input", { type: "keyDown", code: "KeyA", label: "A" });
    expect(e.popups()).toHaveLength(1);
    host.deliver("pet-demo", "poke");
    expect(e.state.startleUntil).toBe(w.t + 700);
    e.destroy();
  });

  it("hosted, local: no input at all, but demos still play", () => {
    const w = new World();
    const host = new FakeHost();
    const page = fakePage();
    const e = makeEngine(w, { host, source: "local", page });
    expect(host.listenerCount("pet-input")).toBe(0);
    page.events.dispatchEvent(keyEvent("keydown", "KeyA", "a"));
    expect(e.state.pressed.size).toBe(0);
    host.deliver("pet-demo", "boop");
    expect(e.state.boopUntil).toBe(w.t + 520);
    e.destroy();
  });

  it.each(["global", "local"] as const)("standalone, %s: the page's own events feed the engine", (source) => {
    const w = new World();
    const page = fakePage(2);
    const localEvents = new EventTarget();
    const e = makeEngine(w, { source, page, localEvents });
    const inputs: unknown[] = [];
    const original = e.handleInput.bind(e);
    e.handleInput = (input) => {
      inputs.push(input);
      original(input);
    };
    page.events.dispatchEvent(keyEvent("keydown", "Digit7", "7"));
    page.events.dispatchEvent(keyEvent("keyup", "Digit7", "7"));
    page.events.dispatchEvent(keyEvent("keydown", "Enter", "Enter"));
    page.events.dispatchEvent(keyEvent("keydown", "KeyQ", "q"));
    page.events.dispatchEvent(keyEvent("keydown", "ShiftLeft", "Shift"));
    page.events.dispatchEvent(pointerEvent("pointermove", { screenX: 100, screenY: 50 }));
    page.events.dispatchEvent(pointerEvent("pointerdown", { button: 1 }));
    page.events.dispatchEvent(pointerEvent("pointerup", { button: 2 }));
    expect(inputs).toEqual([
      { type: "keyDown", code: "Num7", label: "7" },
      { type: "keyUp", code: "Num7" },
      { type: "keyDown", code: "Return", label: "Ente" },
      { type: "keyDown", code: "KeyQ", label: "Q" },
      { type: "keyDown", code: "ShiftLeft", label: "Shif" },
      { type: "move", x: 200, y: 100 },
      { type: "mouseDown", button: "left" },
      { type: "mouseUp", button: "right" },
    ]);
    localEvents.dispatchEvent(new CustomEvent("pet-demo", { detail: "pet" }));
    expect(e.state.happyUntil).toBe(w.t + 1600);
    e.destroy();
  });

  it("the dashboard's sendDemoAction reaches the engine, hosted and standalone", () => {
    const w = new World();
    const host = new FakeHost("dashboard");
    const hosted = makeEngine(w, { host });
    sendDemoAction("poke", createPageBridge({ host, localEvents: new EventTarget() }));
    expect(hosted.state.startleUntil).toBe(w.t + 700);
    hosted.destroy();
    const localEvents = new EventTarget();
    const standalone = makeEngine(w, { localEvents });
    sendDemoAction("pet", createPageBridge({ host: null, localEvents }));
    expect(standalone.state.happyUntil).toBe(w.t + 1600);
    standalone.destroy();
  });

  it("standalone: the window position is read once from the browser window", () => {
    const w = new World();
    const page = fakePage(1.5, { screenX: 100, screenY: 40, outerHeight: 700, innerHeight: 620 });
    const e = makeEngine(w, { page });
    expect(e.state.win).toEqual({ x: 150, y: (40 + 80) * 1.5, scale: 1.5 });
    e.destroy();
  });
});

describe("standalone key labels", () => {
  it.each([
    ["q", "Q"],
    ["ß", "SS"],
    ["Shift", "Shif"],
    ["Enter", "Ente"],
    ["Tab", "Tab"],
    ["", ""],
    ["\u{10428}", "\u{10400}"], // one letter outside the basic plane is one character
    ["\u{1F600}\u{1F601}\u{1F602}\u{1F603}\u{1F604}", "\u{1F600}\u{1F601}\u{1F602}\u{1F603}"],
  ])("key %j -> label %j", (key, label) => {
    expect(standaloneLabel(key)).toBe(label);
  });
});

describe("standalone buttons", () => {
  it("a second button pressed and released while the first is held is seen too", () => {
    const w = new World();
    const page = fakePage();
    const e = makeEngine(w, { page });
    const move = (props: Record<string, number>) =>
      page.events.dispatchEvent(pointerEvent("pointermove", { screenX: 10, screenY: 10, ...props }));
    page.events.dispatchEvent(pointerEvent("pointerdown", { button: 0, buttons: 1 }));
    expect(e.mouseDown()).toEqual({ left: true, right: false });
    // pointer events report the chorded right button as a move with `button` set
    move({ button: 2, buttons: 3 });
    expect(e.mouseDown()).toEqual({ left: true, right: true });
    move({ button: -1, buttons: 3 }); // a plain move changes no button
    expect(e.mouseDown()).toEqual({ left: true, right: true });
    move({ button: 0, buttons: 2 });
    expect(e.mouseDown()).toEqual({ left: false, right: true });
    page.events.dispatchEvent(pointerEvent("pointerup", { button: 2, buttons: 0 }));
    expect(e.mouseDown()).toEqual({ left: false, right: false });
    // the middle button's bit is 4: pressing it beside the right one presses "left"
    page.events.dispatchEvent(pointerEvent("pointerdown", { button: 2, buttons: 2 }));
    move({ button: 1, buttons: 6 });
    expect(e.mouseDown()).toEqual({ left: true, right: true });
    e.destroy();
  });
});

describe("standalone focus", () => {
  it("a page losing the focus releases the keys it saw pressed; an element's blur does not", () => {
    const w = new World();
    const page = fakePage();
    const e = makeEngine(w, { page });
    const key = (type: string, code: string) => page.events.dispatchEvent(keyEvent(type, code, code.slice(-1)));
    key("keydown", "KeyA");
    key("keydown", "KeyB");
    key("keyup", "KeyB");
    // a blur of an element inside the page reaches the window's capture listener too
    const elementBlur = new Event("blur");
    Object.defineProperty(elementBlur, "target", { value: new EventTarget() });
    page.events.dispatchEvent(elementBlur);
    expect([...e.state.pressed.keys()]).toEqual(["KeyA"]);
    page.events.dispatchEvent(new Event("blur"));
    expect(e.state.pressed.size).toBe(0);
    e.destroy();
  });
});

describe("window tracking, hosted", () => {
  it("asks once at the start, then takes every move's place from the move itself", async () => {
    const host = hostAt({ x: 10, y: 20, scale: 1.25 });
    const e = await placedEngine(new World(), host);
    expect(e.state.win).toEqual({ x: 10, y: 20, scale: 1.25 });
    host.deliver("window-moved", { x: 30, y: 40, scale: 1.25 });
    expect(e.state.win).toEqual({ x: 30, y: 40, scale: 1.25 });
    // onto a monitor left of the primary one, with another scale
    host.deliver("window-moved", { x: -1500, y: 60, scale: 2 });
    expect(e.state.win).toEqual({ x: -1500, y: 60, scale: 2 });
    await settle();
    expect(host.invokes().filter(({ cmd }) => cmd.startsWith("window_"))).toEqual([
      { cmd: "window_outer_position" },
      { cmd: "window_scale_factor" },
    ]);
    e.destroy();
  });

  it.each([null, { x: 30, y: 40 }, { x: 30, y: 40, scale: 0 }])(
    "a move reported as %j keeps the last position",
    async (payload) => {
      const host = hostAt({ x: 10, y: 20, scale: 1.25 });
      const e = await placedEngine(new World(), host);
      host.deliver("window-moved", payload);
      await settle();
      expect(e.state.win).toEqual({ x: 10, y: 20, scale: 1.25 });
      e.destroy();
    },
  );

  it("with no answers at all the window stays at (0, 0) with the page's pixel ratio", async () => {
    const w = new World();
    const host = new FakeHost("main", {});
    const e = makeEngine(w, { host, page: fakePage(1.75) });
    await settle();
    expect(e.state.win).toEqual({ x: 0, y: 0, scale: 1.75 });
    e.destroy();
  });

  it("the answer to the start's query never overwrites a move reported before it came", async () => {
    const w = new World();
    const resolvers: Array<(v: unknown) => void> = [];
    const host = new FakeHost("main", {
      window_outer_position: () => new Promise((r) => resolvers.push(r)),
      window_scale_factor: () => 1,
    });
    const e = makeEngine(w, { host });
    host.deliver("window-moved", { x: 2, y: 2, scale: 1 });
    await settle();
    resolvers[0]!({ x: 1, y: 1 });
    await settle();
    expect(e.state.win).toEqual({ x: 2, y: 2, scale: 1 });
    e.destroy();
  });
});

describe("teardown", () => {
  it("leaves no frame, timer, subscription or listener behind", async () => {
    const w = new World();
    const resolvers: Array<(v: unknown) => void> = [];
    const host = new FakeHost("main", {
      window_outer_position: () => new Promise((r) => resolvers.push(r)),
      window_scale_factor: () => 1,
    });
    const e = makeEngine(w, { host, source: "global" });
    host.deliver("pet-demo", "type");
    host.deliver("pet-demo", "nap");
    host.deliver("pet-input", { type: "keyDown", code: "KeyA", label: "A" });
    let redraws = 0;
    e.subscribe(() => redraws++);
    expect(w.pendingTimers).toBeGreaterThan(20);
    const before = JSON.stringify(e.state);
    e.destroy();
    expect(w.pendingFrames).toBe(0);
    expect(w.pendingTimers).toBe(0);
    expect(e.pendingTimers).toBe(0);
    for (const event of ["pet-input", "pet-demo", "window-moved"]) expect(host.listenerCount(event)).toBe(0);
    // late answers, events and calls change nothing
    resolvers[0]!({ x: 5, y: 5 });
    await settle();
    host.deliver("pet-input", { type: "keyDown", code: "KeyB", label: "B" });
    e.handle({ type: "keyDown", code: "KeyC", label: "C" });
    e.boop();
    e.demo("wake");
    w.advance(3000);
    expect(JSON.stringify(e.state)).toBe(before);
    expect(redraws).toBe(0);
  });

  it("standalone: removes the page listeners", () => {
    const w = new World();
    const page = fakePage();
    const localEvents = new EventTarget();
    const e = makeEngine(w, { page, localEvents });
    e.destroy();
    page.events.dispatchEvent(keyEvent("keydown", "KeyA", "a"));
    localEvents.dispatchEvent(new CustomEvent("pet-demo", { detail: "boop" }));
    expect(e.state.pressed.size).toBe(0);
    expect(e.state.boopUntil).toBe(0);
  });
});
