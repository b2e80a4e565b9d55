// Benchmark of the behaviour engine's per-frame update: the median cost of one frame while the
// user types twelve keys a second with every channel moving, and while the pet has settled.
// Run through bench/run-engine, which bundles this file for node and prints the two figures.
import { animalById } from "../model/catalogue";
import { pawRest } from "../model/keyboard";
import { createPageBridge } from "../bridge";
import { BehaviourEngine } from "../engine/BehaviourEngine";
import { fakePage, FRAME_MS, World } from "../engine/testing/fixture";

/** Frames per timed batch: the frames between two inputs at twelve keys a second. */
const BATCH = 5;

function makeBenchEngine(world: World, sleepAfterSec: number) {
  let pending: (() => void) | null = null;
  const cat = animalById("cat");
  const engine = new BehaviourEngine(
    { rig: cat.rig, habit: cat.habit, pawRest, sleepAfterSec, source: "global" },
    {
      ...world.deps(createPageBridge({ localEvents: new EventTarget() }), fakePage()),
      // A bare slot rather than the fixture's map, so the harness adds as little as it can.
      requestFrame: (cb) => {
        pending = cb;
        return 1;
      },
      cancelFrame: () => {
        pending = null;
      },
    },
  );
  engine.start();
  let redraws = 0;
  engine.subscribe(() => redraws++);
  /** Runs `n` frames at 60 fps and returns the time they took, ms. */
  const frames = (n: number): number => {
    let spent = 0;
    for (let i = 0; i < n; i++) {
      world.t += FRAME_MS;
      const cb = pending!;
      const start = performance.now();
      cb();
      spent += performance.now() - start;
    }
    return spent;
  };
  return { engine, frames, redraws: () => redraws };
}

function median(values: number[]): number {
  const sorted = [...values].sort((a, b) => a - b);
  const mid = sorted.length >> 1;
  return sorted.length % 2 ? sorted[mid]! : (sorted[mid - 1]! + sorted[mid]!) / 2;
}

// Alternating sides so both paws, the lean and the gaze keep travelling.
const KEYS = ["KeyA", "KeyK", "KeyS", "KeyL", "KeyE", "KeyP", "KeyZ", "Slash", "Num1", "Num0", "KeyC", "Return"];

function busy(seconds: number): number {
  const world = new World();
  const { engine, frames } = makeBenchEngine(world, 45);
  const perFrame: number[] = [];
  let k = 0;
  let held: string | null = null;
  for (let s = 0; s < seconds; s++) {
    for (let b = 0; b < 60 / BATCH; b++) {
      if (held) engine.handle({ type: "keyUp", code: held });
      held = KEYS[k++ % KEYS.length]!;
      engine.handle({ type: "keyDown", code: held, label: held.slice(-1) });
      // the cursor circles the face, so roundness, pupil and the drawn mouse move too
      const a = (s * 12 + b) / 3;
      engine.handle({ type: "move", x: 170 + 80 * Math.cos(a), y: 97 + 60 * Math.sin(a) });
      if (b % 6 === 0) engine.handle({ type: "wheel", dy: b % 12 === 0 ? 1 : -1 });
      if (b % 4 === 0) engine.boop();
      world.runTimersUntil(world.t); // popup removals and the like, outside the timing
      perFrame.push(frames(BATCH) / BATCH);
    }
  }
  engine.destroy();
  return median(perFrame.slice(perFrame.length >> 2)); // the first quarter warms the JIT
}

function settled(batches: number): number {
  const world = new World();
  const { engine, frames, redraws } = makeBenchEngine(world, 10);
  frames(60 * 40); // asleep, every channel at rest
  world.runTimersUntil(world.t);
  const before = redraws();
  const perFrame: number[] = [];
  for (let i = 0; i < batches; i++) perFrame.push(frames(60) / 60);
  if (redraws() !== before) throw new Error("the settled engine asked for a redraw");
  engine.destroy();
  return median(perFrame.slice(perFrame.length >> 2));
}

const us = (ms: number) => (ms * 1000).toFixed(3);
console.log(`engine_frame_busy_us: ${us(busy(120))} us`);
console.log(`engine_frame_settled_us: ${us(settled(4000))} us`);
