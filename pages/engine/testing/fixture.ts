// A hand-driven world for an engine: a clock that moves only when told, a random source that
// answers from a queue (then from a fixed-seed generator), and frames and timers that run
// only when the test steps them. Used by the engine's tests and its benchmark.
import { animalById } from "../../model/catalogue";
import { pawRest } from "../../model/keyboard";
import { createPageBridge, type MimbleBridge, type PageBridge } from "../../bridge";
import { BehaviourEngine, type EngineOptions } from "../BehaviourEngine";
import { STEP_MS } from "../frame";
import type { EngineDeps, PageEnv } from "../deps";

/** One display frame at 60 fps, ms. */
export const FRAME_MS = STEP_MS;

interface PendingTimer {
  id: number;
  at: number;
  fn: () => void;
}

export class World {
  t: number;
  private readonly randoms: number[] = [];
  private seed = 12345;
  private frameCallbacks = new Map<number, () => void>();
  private nextFrame = 1;
  private timers: PendingTimer[] = [];
  private nextTimer = 1;

  constructor(start = 1000) {
    this.t = start;
  }

  /** The next draws of the random source, in order. */
  queueRandom(...values: number[]): void {
    this.randoms.push(...values);
  }

  random = (): number => {
    const queued = this.randoms.shift();
    if (queued !== undefined) return queued;
    // Park–Miller: repeatable, so a failing test fails the same way every run.
    this.seed = (this.seed * 16807) % 2147483647;
    return (this.seed - 1) / 2147483646;
  };

  deps(bridge?: PageBridge, page: PageEnv | null = null): Partial<EngineDeps> {
    return {
      now: () => this.t,
      random: this.random,
      requestFrame: (cb) => {
        const id = this.nextFrame++;
        this.frameCallbacks.set(id, cb);
        return id;
      },
      cancelFrame: (h) => {
        this.frameCallbacks.delete(h as number);
      },
      setTimer: (fn, ms) => {
        const id = this.nextTimer++;
        this.timers.push({ id, at: this.t + Math.max(0, ms), fn });
        return id;
      },
      clearTimer: (h) => {
        this.timers = this.timers.filter((x) => x.id !== h);
      },
      bridge: bridge ?? createPageBridge({ localEvents: new EventTarget() }),
      page,
    };
  }

  get pendingFrames(): number {
    return this.frameCallbacks.size;
  }

  get pendingTimers(): number {
    return this.timers.length;
  }

  /** How many display frames ran a callback so far. */
  framesRun = 0;

  /** Runs the frame callbacks requested so far, at the current time. */
  frame(): void {
    if (this.frameCallbacks.size > 0) this.framesRun++;
    const due = [...this.frameCallbacks.values()];
    this.frameCallbacks.clear();
    for (const cb of due) cb();
  }

  /** Moves the clock to `t`, firing due timers at their own times, in order. */
  runTimersUntil(t: number): void {
    for (;;) {
      let next: PendingTimer | undefined;
      for (const x of this.timers) if (x.at <= t && (!next || x.at < next.at)) next = x;
      if (!next) break;
      this.timers = this.timers.filter((x) => x !== next);
      this.t = Math.max(this.t, next.at);
      next.fn();
    }
    this.t = Math.max(this.t, t);
  }

  /** Lets `ms` pass at `frameMs` per frame: timers fire when due, then each frame runs. */
  advance(ms: number, frameMs = FRAME_MS): void {
    const end = this.t + ms;
    while (this.t + frameMs <= end + 1e-9) {
      this.runTimersUntil(this.t + frameMs);
      this.frame();
    }
    this.runTimersUntil(end);
  }
}

/** A standalone page window for the engine: events, a 1920 x 1080 screen, a chosen ratio. */
export function fakePage(dpr = 1, frame = { screenX: 0, screenY: 0, outerHeight: 0, innerHeight: 0 }): PageEnv {
  return {
    events: new EventTarget(),
    devicePixelRatio: () => dpr,
    screenSize: () => ({ width: 1920, height: 1080 }),
    windowFrame: () => frame,
  };
}

export interface EngineSetup {
  animal?: string;
  sleepAfterSec?: number;
  source?: EngineOptions["source"];
  /** A host object: the engine runs hosted through it. */
  host?: MimbleBridge;
  page?: PageEnv | null;
  /** Where same-page events travel when standalone (the `pet-demo` route). */
  localEvents?: EventTarget;
  /**
   * The shortest time between drawn frames; by default every display frame, so a test sees
   * each step of the engine as a frame. The page's own cadence is DRAW_MS.
   */
  drawMs?: number;
}

/** An engine over `world`, started, for the cat with the default 45 s nap unless told. */
export function makeEngine(world: World, setup: EngineSetup = {}): BehaviourEngine {
  const animal = animalById(setup.animal ?? "cat");
  const localEvents = setup.localEvents ?? new EventTarget();
  const bridge = createPageBridge({ host: setup.host ?? null, localEvents });
  const engine = new BehaviourEngine(
    {
      rig: animal.rig,
      habit: animal.habit,
      pawRest,
      sleepAfterSec: setup.sleepAfterSec ?? 45,
      source: setup.source ?? "global",
    },
    { ...world.deps(bridge, setup.page === undefined ? fakePage() : setup.page), drawMs: setup.drawMs ?? 0 },
  );
  engine.start();
  return engine;
}

/** A started engine (no page) with every spontaneous event parked and the last input 1 s ago. */
export function quietEngine(animal = "cat", t = 50000) {
  const w = new World(t);
  const e = makeEngine(w, { animal, page: null });
  const s = e.state;
  s.nextBlinkAt = s.nextEarMoveAt = s.nextTwitchAt = s.nextGroomAt = s.nextGlanceAt = Infinity;
  s.lastInputAt = t - 1000;
  return { w, e, s };
}
