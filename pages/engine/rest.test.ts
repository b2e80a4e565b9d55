// While nobody can see the pet the page's frame clock rests: the engine asks for no frame and
// keeps no timer, yet time goes on, and the first frame after shows the pet as one drawn all
// along would be.
import { describe, expect, it } from "vitest";
import { animalById } from "../model/catalogue";
import { pawRest } from "../model/keyboard";
import { BehaviourEngine, DRAW_MS } from "./BehaviourEngine";
import { FrameClock } from "./frameClock";
import type { Pose } from "./pose";
import { FRAME_MS, makeEngine, World } from "./testing/fixture";

const HOUR_MS = 3600_000;

/** An engine at the page's drawing cadence, counting what it draws. */
function engineOn(w: World, sleepAfterSec = 45) {
  const e = makeEngine(w, { page: null, sleepAfterSec, drawMs: DRAW_MS });
  const drawn = { count: 0 };
  e.subscribe(() => {
    drawn.count++;
  });
  return { e, drawn };
}

const typeKey = (e: BehaviourEngine, code: string) => {
  e.handle({ type: "keyDown", code, label: code.slice(-1) });
  e.handle({ type: "keyUp", code });
};

/** What the figures show of a pose, the springs rounded to what the eye tells apart. */
function shown(p: Pose) {
  const r = (x: number) => Math.round(x * 20) / 20 + 0; // + 0: no -0
  return {
    mood: p.mood,
    eyes: p.eyes,
    mouth: p.mouth,
    sleep: r(p.sleep),
    bob: r(p.bob),
    lean: r(p.lean),
    tilt: r(p.tilt),
    leftPaw: { x: Math.round(p.leftPaw.x), y: Math.round(p.leftPaw.y), press: r(p.leftPaw.press) },
    rightPaw: { x: Math.round(p.rightPaw.x), y: Math.round(p.rightPaw.y), press: r(p.rightPaw.press) },
  };
}

describe("an engine while the clock rests", () => {
  it("asks for no frame and keeps no timer with popups flying, a demo playing and keys coming", () => {
    const w = new World();
    const { e, drawn } = engineOn(w);
    typeKey(e, "KeyA");
    e.demo("type");
    w.advance(300);
    expect(e.popups().length).toBeGreaterThan(1);
    e.clock.rest(true);
    expect([w.pendingFrames, w.pendingTimers]).toEqual([0, 0]);
    const waiting = e.pendingTimers;
    expect(waiting).toBeGreaterThan(10); // the popups' ends and the demo's keys wait
    // Keys still come while a full-screen program covers the pet; they start timers that wait too.
    typeKey(e, "KeyB");
    expect([w.pendingFrames, w.pendingTimers]).toEqual([0, 0]);
    expect(e.pendingTimers).toBe(waiting + 1);
    const frames = w.framesRun;
    const count = drawn.count;
    w.advance(HOUR_MS, 1000);
    expect([w.framesRun, drawn.count]).toEqual([frames, count]);
    e.clock.rest(false);
    // Before the frame that shows it: the demo played out and every popup lived out meanwhile.
    expect(e.popups()).toEqual([]);
    expect(e.pendingTimers).toBe(0);
    expect(w.pendingFrames).toBe(1);
    w.advance(FRAME_MS);
    expect(drawn.count).toBe(count + 1);
    e.destroy();
  });

  it.each([
    // what the pet was before, how long nobody saw it, what it is on the first frame after
    { name: "awake, seen again 5 s later", before: "awake", unseenMs: 5000, mood: "calm", eyes: "open" },
    { name: "awake, seen again 30 s later: drowsy", before: "awake", unseenMs: 30_000, mood: "calm", eyes: "sleepy" },
    { name: "awake, seen again an hour later: asleep", before: "awake", unseenMs: HOUR_MS, mood: "asleep", eyes: "sleep" },
    { name: "asleep, seen again an hour later: still asleep", before: "asleep", unseenMs: HOUR_MS, mood: "asleep", eyes: "sleep" },
    { name: "just nodded off, seen again a second later", before: "nodding off", unseenMs: 1000, mood: "asleep", eyes: "sleep" },
  ])("$name, as a pet drawn all along would be", ({ before, unseenMs, mood, eyes }) => {
    // The same pet twice: one drawn all along, one unseen for a while.
    const lead = before === "asleep" ? 60_000 : before === "nodding off" ? 45_100 : 1000;
    const lives = [new World(), new World()].map((w) => {
      const { e, drawn } = engineOn(w);
      // No spontaneous blink, glance or ear move to catch one of them in the middle of.
      w.random = () => 0.999;
      w.advance(lead);
      return { w, e, drawn };
    });
    const [seen, unseen] = lives as [(typeof lives)[0], (typeof lives)[0]];
    unseen.e.clock.rest(true);
    unseen.w.advance(unseenMs, 1000);
    unseen.e.clock.rest(false);
    const drawnBefore = unseen.drawn.count;
    unseen.w.advance(FRAME_MS);
    seen.w.advance(unseenMs + FRAME_MS);
    expect(unseen.drawn.count).toBe(drawnBefore + 1); // the first frame after draws it
    const pose = unseen.e.pose();
    expect([pose.mood, pose.eyes]).toEqual([mood, eyes]);
    expect(shown(pose)).toEqual(shown(seen.e.pose()));
    for (const { e } of lives) e.destroy();
  });

  it("a nap played just before the rest has ended in sleep when the pet is seen again", () => {
    const w = new World();
    const { e } = engineOn(w);
    w.advance(1000);
    e.demo("nap");
    w.advance(FRAME_MS);
    e.clock.rest(true);
    w.advance(2500, 1000); // the nap's end (1.9 s) falls in the rest
    e.clock.rest(false);
    w.advance(FRAME_MS);
    expect([e.pose().mood, e.pose().eyes]).toEqual(["asleep", "sleep"]);
    e.destroy();
  });

  it("after an unseen hour the next key wakes the pet as it does today", () => {
    const w = new World();
    const { e } = engineOn(w);
    w.advance(1000);
    e.clock.rest(true);
    w.advance(HOUR_MS, 1000);
    e.clock.rest(false);
    w.advance(FRAME_MS);
    expect(e.pose().mood).toBe("asleep");
    e.handle({ type: "keyDown", code: "KeyA", label: "A" });
    // The wake-up response: a head shake, an ear twitch and a jolt of the body.
    expect(e.state.shakeHeadUntil).toBe(w.t + 750);
    expect(e.state.twitchUntil).toBe(w.t + 300);
    expect(e.clock.scheduled).toBe(true);
    w.advance(DRAW_MS);
    expect(e.pose().mood).toBe("calm");
    expect(e.popups().map((p) => p.label)).toEqual(["A"]);
    e.handle({ type: "keyUp", code: "KeyA" });
    e.destroy();
  });

  it("one started while the clock rests waits with it from the start", () => {
    const w = new World();
    const deps = w.deps();
    const clock = new FrameClock({ now: deps.now!, requestFrame: deps.requestFrame!, cancelFrame: deps.cancelFrame!, setTimer: deps.setTimer!, clearTimer: deps.clearTimer! });
    clock.rest(true);
    const cat = animalById("cat");
    const e = new BehaviourEngine({ rig: cat.rig, habit: cat.habit, pawRest, sleepAfterSec: 45, source: "global" }, { ...deps, page: null, clock });
    e.start();
    e.addPopup({ kind: "spark", label: "✦", x: 1, y: 2, drift: 0 }, 200);
    expect([w.pendingFrames, w.pendingTimers, e.pendingTimers]).toEqual([0, 0, 1]);
    w.advance(1000, 100);
    clock.rest(false);
    expect(e.popups()).toEqual([]);
    expect([w.pendingFrames, w.pendingTimers, e.pendingTimers]).toEqual([1, 0, 0]);
    e.destroy();
  });
});
