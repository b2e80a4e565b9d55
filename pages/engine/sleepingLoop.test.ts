// The page's frame loop draws at most 30 times a second and sleeps while the pet is settled;
// the engine still steps on the 60 Hz grid its factors are tuned for. Nothing a user sees may
// change for it: every blink, glance, ear move, twitch, yawn, habit and nap must come at the
// same step as with a loop that steps and draws on every display frame, and input must be
// drawn on the next frame.
import { describe, expect, it } from "vitest";
import { FRAME_MS, makeEngine, World } from "./testing/fixture";
import { DRAW_MS, type BehaviourEngine } from "./BehaviourEngine";

/**
 * What the pet shows, recorded at every change (the order of what it shows, not its times). A
 * silent watcher says it drew nothing, leaving that to the other listeners.
 */
function watch(e: BehaviourEngine, silent: boolean): string[] {
  const seen: string[] = [];
  e.subscribe(() => {
    const p = e.pose();
    const shown = `${p.eyes} ${p.mouth} ${p.mood} ${p.twitch} ${p.habit ?? "-"}`;
    if (shown !== seen.at(-1)) seen.push(shown);
    return silent ? false : undefined;
  });
  return seen;
}

/**
 * `paced`: at the page's drawing cadence (else a step and a drawing every display frame);
 * `skipping`: the scene draws only every other frame it is offered, as it does for frames
 * that move nothing by half a pixel.
 */
function run(paced: boolean, script: (e: BehaviourEngine, w: World) => void, skipping = false) {
  const w = new World(1000);
  // Every random draw (blinks, glances, ear moves, twitches, habits), with its step's time.
  const draws: string[] = [];
  let e: BehaviourEngine | null = null;
  const random = w.random;
  w.random = () => {
    const r = random();
    draws.push(`${e!.state.lastFrame.toFixed(3)} ${r.toFixed(6)}`);
    return r;
  };
  e = makeEngine(w, { page: null, sleepAfterSec: 45, drawMs: paced ? DRAW_MS : 0 });
  // A second client that wants every frame keeps the loop stepping and drawing on every one.
  if (!paced) e.clock.add({ frame: (now) => now });
  const shown = watch(e, skipping);
  let offered = 0;
  if (skipping) e.subscribe(() => offered++ % 2 === 0);
  // Display frames that do not fall on the engine's round deadlines (t0 + 9000 and the like),
  // where the two loops' sums of frame lengths could round either way.
  w.runTimersUntil(w.t + 7);
  script(e, w);
  const s = e.state;
  const due = [s.nextBlinkAt, s.nextTwitchAt, s.nextEarMoveAt, s.nextGlanceAt, s.nextGroomAt, s.glance.x, s.glance.y];
  e.destroy();
  return { shown, draws, due: due.map((v) => v.toFixed(3)), frames: w.framesRun };
}

describe("the sleeping frame loop", () => {
  const quietMinute = (_e: BehaviourEngine, w: World) => w.advance(60000);
  const typedThenQuiet = (e: BehaviourEngine, w: World) => {
    w.advance(4000);
    for (const code of ["KeyH", "KeyI", "Space", "KeyO"]) {
      e.handle({ type: "keyDown", code, label: "x" });
      w.advance(90);
      e.handle({ type: "keyUp", code });
      w.advance(140);
    }
    e.handle({ type: "move", x: 300, y: 200 });
    w.advance(70000);
    e.pet();
    w.advance(20000);
  };

  it.each([
    ["a quiet minute: blinks, glances, ear moves, twitches, habits, the yawn and the nap", quietMinute],
    ["typing, a mouse move, a long quiet stretch, a pat", typedThenQuiet],
  ])("shows the same thing, with every random choice at the same step, as a loop that draws every frame: %s", (_name, script) => {
    const every = run(false, script);
    const paced = run(true, script);
    const skipping = run(true, script, true);
    expect(paced.draws).toEqual(every.draws);
    expect(paced.shown).toEqual(every.shown);
    expect(paced.due).toEqual(every.due);
    expect(skipping.draws).toEqual(every.draws);
    expect(skipping.shown).toEqual(every.shown);
    expect(skipping.due).toEqual(every.due);
    // the record is not empty: the pet did blink, yawn and fall asleep
    expect(every.draws.length).toBeGreaterThan(20);
    expect(every.shown.some((x) => x.startsWith("blink "))).toBe(true);
    expect(every.shown.some((x) => x.includes(" yawn "))).toBe(true);
    expect(every.shown.some((x) => x.includes(" asleep "))).toBe(true);
    // and it did so on far fewer frames
    expect(paced.frames).toBeLessThan(every.frames / 3);
  });

  it("a key typed while the loop sleeps is drawn on the next display frame", () => {
    const w = new World();
    const e = makeEngine(w, { page: null, drawMs: DRAW_MS });
    const s = e.state;
    w.advance(3000);
    s.nextBlinkAt = s.nextEarMoveAt = s.nextTwitchAt = s.nextGroomAt = s.nextGlanceAt = Infinity;
    // until everything has settled and the loop sleeps on a timer (the pet turning drowsy)
    for (let i = 0; i < 1000 && w.pendingFrames > 0; i++) w.advance(FRAME_MS);
    expect(w.pendingFrames).toBe(0);
    expect(w.pendingTimers).toBe(1);
    const draws: number[] = [];
    e.subscribe(() => draws.push(w.t));
    const typedAt = w.t + 5;
    w.runTimersUntil(typedAt);
    e.handle({ type: "keyDown", code: "KeyF", label: "F" });
    w.advance(FRAME_MS);
    expect(draws[0]).toBeLessThanOrEqual(typedAt + FRAME_MS);
    expect(e.pressed().size).toBe(1);
    expect(e.state.left.y).not.toBe(e.params.pawRest.left.y); // the paw is on its way
    e.destroy();
  });
});
