import { describe, expect, it } from "vitest";
import { World } from "./testing/fixture";
import { Timers } from "./timers";

/** Timers on `w`'s scheduler, each logging its name and the page time it ran at. */
function timersOn(w: World) {
  const d = w.deps();
  let now = d.now!;
  const timers = new Timers(d.setTimer!, d.clearTimer!, () => now());
  const ran: Array<[string, number]> = [];
  const after = (name: string, ms: number) => timers.after(ms, () => ran.push([name, now()]));
  /** Takes out and runs, each as of its own time, what fell due by now; as an owner does. */
  const runDue = () => {
    const at = d.now!();
    for (let due = timers.takeDue(at); due; due = timers.takeDue(at)) {
      const when = due.at;
      now = () => when;
      due.fn();
      now = d.now!;
    }
  };
  return { timers, ran, after, runDue };
}

describe("Timers", () => {
  it.each([
    // paused at, for how long: what falls due meanwhile (run as of its own time), then what
    // runs when the scheduler gives it back
    { pausedAt: 50, restMs: 1000, meanwhile: [["a", 150], ["b", 200], ["c", 1000]], later: [] },
    { pausedAt: 50, restMs: 200, meanwhile: [["a", 150], ["b", 200]], later: [["c", 1000]] },
    { pausedAt: 50, restMs: 0, meanwhile: [], later: [["a", 150], ["b", 200], ["c", 1000]] },
    { pausedAt: 150, restMs: 10, meanwhile: [], later: [["b", 200], ["c", 1000]] },
  ])("paused at $pausedAt ms for $restMs ms: $meanwhile fell due meanwhile, $later after", ({ pausedAt, restMs, meanwhile, later }) => {
    const w = new World(0);
    const { timers, ran, after, runDue } = timersOn(w);
    // Armed out of order: what fell due comes out in the order it fell due.
    after("b", 200);
    after("c", 1000);
    after("a", 150);
    w.runTimersUntil(pausedAt);
    const before = ran.length;
    timers.pause();
    expect(w.pendingTimers).toBe(0);
    w.runTimersUntil(pausedAt + restMs);
    expect(ran).toHaveLength(before);
    runDue();
    expect(ran.slice(before)).toEqual(meanwhile);
    timers.resume();
    expect(timers.takeDue(Infinity)).toBeNull(); // running again: nothing is taken out
    w.runTimersUntil(5000);
    expect(ran.slice(before + meanwhile.length)).toEqual(later);
    expect(timers.size).toBe(0);
  });

  it("while paused a new timer waits too, falling due from its owner's time, and a cancelled one never runs", () => {
    const w = new World(0);
    const { timers, ran, after, runDue } = timersOn(w);
    const cancelled = after("cancelled", 10);
    // A timer that falls due meanwhile and starts another: that one counts from its own time.
    timers.after(20, () => after("started meanwhile", 30));
    timers.pause();
    after("new", 40);
    after("later", 500);
    timers.cancel(cancelled);
    expect([w.pendingTimers, timers.size]).toEqual([0, 3]);
    w.runTimersUntil(100);
    runDue();
    expect(ran).toEqual([
      ["new", 40],
      ["started meanwhile", 50],
    ]);
    timers.resume();
    expect([w.pendingTimers, timers.size]).toEqual([1, 1]);
    w.runTimersUntil(1000);
    expect(ran.at(-1)).toEqual(["later", 500]);
    timers.after(10, () => ran.push(["cancelled with all", w.t]));
    timers.cancelAll();
    expect([w.pendingTimers, timers.size]).toEqual([0, 0]);
  });
});
