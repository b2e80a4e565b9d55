import { describe, expect, it } from "vitest";
import { BEAT_MS, FrameClock, type FrameClient } from "./frameClock";
import { FRAME_MS, World } from "./testing/fixture";

function clockOn(w: World, errors: unknown[] = [], gapMs?: number) {
  const d = w.deps();
  return new FrameClock({
    now: d.now!,
    requestFrame: d.requestFrame!,
    cancelFrame: d.cancelFrame!,
    setTimer: d.setTimer!,
    clearTimer: d.clearTimer!,
    reportError: (e) => errors.push(e),
    gapMs,
  });
}

/** A client that records its frames and answers with `want(now)`. */
function client(want: (now: number) => number) {
  const frames: number[] = [];
  const c: FrameClient = {
    frame: (now) => {
      frames.push(now);
      return want(now);
    },
  };
  return { c, frames };
}

describe("FrameClock", () => {
  it("gives a new client a frame, then frames only as asked: each beat, at a time, or none", () => {
    const w = new World(0);
    const clock = clockOn(w);
    let want = (now: number) => now;
    const { c, frames } = client((now) => want(now));
    clock.add(c);
    w.advance(6 * FRAME_MS);
    // Asking for every frame gives one a beat, waited for on a timer, not on display frames.
    expect(frames).toHaveLength(3);
    for (let i = 1; i < frames.length; i++) expect(frames[i]! - frames[i - 1]!).toBeCloseTo(BEAT_MS, 6);
    expect(w.pendingFrames).toBe(0);
    expect(w.pendingTimers).toBe(1);
    want = (now) => now + 500; // sleep half a second
    w.advance(2 * FRAME_MS);
    expect(frames).toHaveLength(4);
    expect(w.pendingFrames).toBe(0);
    expect(w.pendingTimers).toBe(1);
    w.advance(600);
    expect(frames).toHaveLength(5);
    expect(frames[4]! - frames[3]!).toBeGreaterThanOrEqual(500);
    expect(frames[4]! - frames[3]!).toBeLessThan(500 + 2 * FRAME_MS);
    want = () => Infinity;
    w.advance(10000);
    expect(frames).toHaveLength(6);
    expect(clock.scheduled).toBe(false);
  });

  it("runs no two frames within a beat, whoever asks; without a gap, every display frame", () => {
    const w = new World(0);
    const clock = clockOn(w);
    const { c, frames } = client(() => Infinity);
    clock.add(c);
    w.advance(FRAME_MS);
    expect(frames).toHaveLength(1);
    // Woken and asked for nearly at once, again and again: still a beat apart.
    for (let i = 0; i < 20; i++) {
      if (i % 2) clock.wake();
      else clock.wakeAt(w.t + 1);
      w.advance(FRAME_MS / 2, FRAME_MS / 2); // a display twice as fast
    }
    expect(frames.length).toBeGreaterThan(3);
    for (let i = 1; i < frames.length; i++) expect(frames[i]! - frames[i - 1]!).toBeGreaterThanOrEqual(BEAT_MS - 1e-6);

    const free = new World(0);
    const every = clockOn(free, [], 0);
    const eager = client((now) => now);
    every.add(eager.c);
    free.advance(5 * FRAME_MS);
    expect(eager.frames).toHaveLength(5);
  });

  it("a wake cuts a sleep short; the earliest wish of all clients wins", () => {
    const w = new World(0);
    const clock = clockOn(w);
    const a = client((now) => now + 5000);
    const b = client((now) => now + 300);
    clock.add(a.c);
    clock.add(b.c);
    w.advance(FRAME_MS); // both ran once, in one frame
    expect(a.frames).toEqual(b.frames);
    w.advance(400); // b's wish wakes both
    expect(a.frames).toHaveLength(2);
    clock.wake();
    expect(w.pendingTimers).toBe(0);
    w.advance(FRAME_MS);
    expect(a.frames).toHaveLength(3);
  });

  it("a wake during a frame gives another frame; a failing client is reported and keeps its frames", () => {
    const w = new World(0);
    const errors: unknown[] = [];
    const clock = clockOn(w, errors);
    let fail = true;
    const bad = client(() => {
      if (fail) throw new Error("bad drawing");
      return Infinity;
    });
    clock.add(bad.c);
    w.advance(FRAME_MS);
    expect(errors).toHaveLength(1);
    expect(clock.scheduled).toBe(true); // the failing client still gets the next frame
    fail = false;
    w.advance(2 * FRAME_MS);
    expect(bad.frames).toHaveLength(2);
    expect(clock.scheduled).toBe(false);
    const again = client(() => {
      if (again.frames.length === 1) clock.wake();
      return Infinity;
    });
    clock.add(again.c);
    w.advance(5 * FRAME_MS);
    expect(again.frames).toHaveLength(2);
  });

  it("removing the last client cancels what was pending", () => {
    const w = new World(0);
    const clock = clockOn(w);
    const { c } = client((now) => now + 1000);
    const remove = clock.add(c);
    w.advance(FRAME_MS);
    expect(w.pendingTimers).toBe(1);
    remove();
    expect(w.pendingTimers).toBe(0);
    expect(w.pendingFrames).toBe(0);
  });

  const HOUR_MS = 3600_000;

  it.each([
    // what the client asks for before the rest, and what the clock has pending then
    ["every frame (a frame or a beat's timer pending)", (now: number) => now],
    ["a frame in half a second (a timer pending)", (now: number) => now + 500],
    ["nothing (nothing pending)", () => Infinity],
  ])("resting while its client asks for %s: no frame and no timer whoever asks, a frame for every client after", (_name, want) => {
    const w = new World(0);
    const clock = clockOn(w);
    const a = client(want);
    clock.add(a.c);
    w.advance(3 * FRAME_MS);
    clock.rest(true);
    expect(clock.resting).toBe(true);
    expect([w.pendingFrames, w.pendingTimers]).toEqual([0, 0]);
    // Wakes, wishes and new clients during the rest ask for nothing either.
    clock.wake();
    clock.wakeAt(w.t + 100);
    const b = client(() => Infinity);
    clock.add(b.c);
    expect([w.pendingFrames, w.pendingTimers]).toEqual([0, 0]);
    const before = a.frames.length;
    w.advance(HOUR_MS, 1000);
    expect(a.frames).toHaveLength(before);
    expect(b.frames).toEqual([]);
    clock.rest(false);
    expect(clock.resting).toBe(false);
    expect(w.pendingFrames).toBe(1);
    w.advance(FRAME_MS);
    expect(a.frames.slice(before)).toEqual([w.t]);
    expect(b.frames).toEqual([w.t]);
  });

  it("tells its rest listeners once per start and end: a start with nothing pending, an end before the frame", () => {
    const w = new World(0);
    const errors: unknown[] = [];
    const clock = clockOn(w, errors);
    clock.add(client((now) => now).c);
    w.advance(FRAME_MS);
    const heard: Array<[boolean, boolean]> = [];
    clock.onRest(() => {
      throw new Error("a listener that fails");
    });
    const remove = clock.onRest((resting) => heard.push([resting, clock.scheduled]));
    clock.rest(true);
    clock.rest(true);
    clock.rest(false);
    clock.rest(false);
    // [resting, whether a frame or timer was pending when it heard]
    expect(heard).toEqual([
      [true, false],
      [false, false],
    ]);
    expect(errors).toHaveLength(2);
    remove();
    clock.rest(true);
    expect(heard).toHaveLength(2);
  });
});
