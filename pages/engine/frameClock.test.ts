import { describe, expect, it } from "vitest";
import { FrameClock, type FrameClient } from "./frameClock";
import { FRAME_MS, World } from "./testing/fixture";

function clockOn(w: World, errors: unknown[] = []) {
  const d = w.deps();
  return new FrameClock({
    now: d.now!,
    requestFrame: d.requestFrame!,
    cancelFrame: d.cancelFrame!,
    setTimer: d.setTimer!,
    clearTimer: d.clearTimer!,
    reportError: (e) => errors.push(e),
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
  it("gives a new client a frame, then frames only as asked: every frame, at a time, or none", () => {
    const w = new World(0);
    const clock = clockOn(w);
    let want = (now: number) => now;
    const { c, frames } = client((now) => want(now));
    clock.add(c);
    w.advance(3 * FRAME_MS);
    expect(frames).toHaveLength(3);
    want = (now) => now + 500; // sleep half a second
    w.advance(FRAME_MS);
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
    expect(w.pendingFrames).toBe(1); // the failing client still gets the next frame
    fail = false;
    w.advance(FRAME_MS);
    expect(clock.scheduled).toBe(false);
    const again = client(() => {
      if (again.frames.length === 1) clock.wake();
      return Infinity;
    });
    clock.add(again.c);
    w.advance(3 * FRAME_MS);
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
});
