// The step scheduler over a stand-in engine: which steps it runs, when it asks for the next
// frame, and when it asks the scene to draw.
import { describe, expect, it } from "vitest";
import { STEP_MS } from "./frame";
import { BEAT_MS, FrameClock } from "./frameClock";
import { StepScheduler, type Stepped } from "./stepScheduler";
import { World } from "./testing/fixture";

const DRAW_MS = BEAT_MS;

/** A scheduler over an engine whose steps move while `moving` says so; every call is recorded. */
interface Engine {
  moving: (t: number) => boolean;
  drew?: boolean;
  nextChange?: number;
  changed?: boolean;
}

function scheduler(opts: Engine) {
  const w = new World(0);
  const d = w.deps();
  const clock = new FrameClock({ now: d.now!, requestFrame: d.requestFrame!, cancelFrame: d.cancelFrame!, setTimer: d.setTimer!, clearTimer: d.clearTimer! });
  const steps: number[] = [];
  let redraws = 0;
  const stepped: Stepped = {
    step: (t) => {
      steps.push(t);
      return opts.moving(t);
    },
    nextChangeAt: () => opts.nextChange ?? Infinity,
    redraw: () => {
      redraws++;
      return opts.drew ?? true;
    },
    takeChange: () => opts.changed ?? false,
  };
  return { s: new StepScheduler(stepped, clock, DRAW_MS), steps, redraws: () => redraws };
}

describe("StepScheduler", () => {
  it.each<[string, Engine, number, number]>([
    // what the frame at 1000 found -> the next frame it asks for, redraws
    ["moved and drawn: the next frame in a drawing's time", { moving: () => true }, 1000 + DRAW_MS, 1],
    ["moved, nothing drawn: a look again soon", { moving: () => true, drew: false }, 1000 + 50, 1],
    ["settled: the next change, undrawn", { moving: () => false, nextChange: 4500 }, 4500, 0],
    ["settled, the popups changed: drawn", { moving: () => false, nextChange: 4500, changed: true }, 4500, 1],
    ["settled, nothing due: no frame", { moving: () => false }, Infinity, 0],
  ])("%s", (_name, opts, next, redraws) => {
    const { s, redraws: drawn } = scheduler(opts);
    expect(s.client.frame(1000)).toBe(next);
    expect(drawn()).toBe(redraws);
  });

  it("steps the 60 Hz grid owed since the last frame, each at its own time, then the frame's own", () => {
    const { s, steps } = scheduler({ moving: () => true });
    s.client.frame(1000);
    s.client.frame(1000 + DRAW_MS);
    expect(steps).toEqual([1000, 1000 + STEP_MS, 1000 + DRAW_MS]);
  });

  it("skips the steps of a settled spell up to the change it waits for", () => {
    const { s, steps } = scheduler({ moving: () => false, nextChange: 2000 });
    s.client.frame(1000);
    s.client.frame(2010);
    expect(steps).toHaveLength(3);
    expect(steps[1]).toBeCloseTo(2000, 9);
    expect(steps[2]).toBe(2010);
  });

  it("steps and draws nothing once stopped", () => {
    const { s, steps, redraws } = scheduler({ moving: () => true });
    s.stop();
    expect(s.client.frame(1000)).toBe(Infinity);
    expect([steps, redraws()]).toEqual([[], 0]);
  });
});
