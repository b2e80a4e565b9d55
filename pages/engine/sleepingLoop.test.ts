// The frame loop sleeps while the pet is settled. Nothing a user sees may change for it: every
// blink, glance, ear move, twitch, yawn, habit and nap must come at the same frame as with a
// loop that never sleeps, and input must be drawn on the next frame.
import { describe, expect, it } from "vitest";
import { FRAME_MS, makeEngine, World } from "./fixture";
import type { BehaviourEngine } from "./BehaviourEngine";

/** What the pet shows, recorded at every change, with the frame time. */
function watch(e: BehaviourEngine, w: World): string[] {
  const seen: string[] = [];
  let last = "";
  e.subscribe(() => {
    const p = e.pose();
    const shown = `${p.eyes} ${p.mouth} ${p.mood} ${p.twitch} ${p.habit ?? "-"}`;
    if (shown !== last) seen.push(`${w.t.toFixed(1)} ${shown}`);
    last = shown;
  });
  return seen;
}

function run(sleeping: boolean, script: (e: BehaviourEngine, w: World) => void) {
  const w = new World(1000);
  const e = makeEngine(w, { page: null, sleepAfterSec: 45 });
  // A second client that wants every frame keeps the loop awake, as it was before it slept.
  if (!sleeping) e.clock.add({ frame: (now) => now });
  const shown = watch(e, w);
  script(e, w);
  const s = e.state;
  const due = [s.nextBlinkAt, s.nextTwitchAt, s.nextEarMoveAt, s.nextGlanceAt, s.nextGroomAt, s.glance.x, s.glance.y];
  e.destroy();
  return { shown, due, frames: w.framesRun };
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
  ])("shows the same thing at the same frames as a loop that never sleeps: %s", (_name, script) => {
    const awake = run(false, script);
    const sleeping = run(true, script);
    expect(sleeping.shown).toEqual(awake.shown);
    expect(sleeping.due).toEqual(awake.due);
    // the record is not empty: the pet did blink, yawn and fall asleep
    expect(awake.shown.some((x) => x.includes(" blink "))).toBe(true);
    expect(awake.shown.some((x) => x.includes(" yawn "))).toBe(true);
    expect(awake.shown.some((x) => x.includes(" asleep "))).toBe(true);
    // and it did so on far fewer frames
    expect(sleeping.frames).toBeLessThan(awake.frames / 2);
  });

  it("a key typed while the loop sleeps is drawn on the next display frame", () => {
    const w = new World();
    const e = makeEngine(w, { page: null });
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
    expect(e.state.right.y).not.toBe(e.params.pawRest.right.y); // the paw is on its way
    e.destroy();
  });
});
