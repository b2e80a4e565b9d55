import { describe, expect, it } from "vitest";
import type { Pose } from "../../engine/pose";
import { CAT_REACH } from "../cat/catMotion";
import { CAT_SCALE } from "../cat/catSpace";
import { restPose } from "../testing/testPose";
import { drawnChange, type DrawnFrame } from "./drawnChange";

const held = new Set<string>();

function frame(pose: Partial<Pose> = {}, desk: Partial<DrawnFrame> = {}): DrawnFrame {
  return {
    pose: restPose(pose),
    pressed: held,
    mouseDown: { left: false, right: false },
    mouseOffset: { x: 0, y: 0 },
    shakeX: 0,
    wheel: 0,
    ...desk,
  };
}

/** How far the cat's drawing moves, in scene units, from the rest pose to `b`. */
const moved = (b: DrawnFrame) => drawnChange(frame(), b, CAT_REACH, CAT_SCALE);

describe("what a redraw of the cat would change on screen", () => {
  it.each([
    ["nothing", frame(), 0],
    // the gaze: the head shifts 3 units and the pupils 7.5 more per unit of look, at 0.87
    ["a glance 0.04 to the side", frame({ look: { x: 0.04, y: 0.1 } }), 0.04 * 10.5 * CAT_SCALE],
    ["a head tilt of one degree", frame({ tilt: 1 }), ((100 * Math.PI) / 180) * CAT_SCALE],
    ["a paw 0.3 units along", frame({ leftPaw: { x: 151.3, y: 259, press: 0 } }), 0.3],
    ["the drawn mouse 0.4 units along", frame({}, { mouseOffset: { x: 0.4, y: 0 } }), 0.4],
  ])("%s moves it by the expected amount", (_name, b, units) => {
    expect(moved(b)).toBeCloseTo(units, 9);
  });

  it.each([
    ["the eyes blink", frame({ eyes: "blink" })],
    ["the mouth opens", frame({ mouth: "open" })],
    ["the mood turns asleep", frame({ mood: "asleep" })],
    ["an ear twitches", frame({ twitch: 1 })],
    ["a key is held", frame({}, { pressed: new Set(["2-1"]) })],
    ["a mouse button goes down", frame({}, { mouseDown: { left: true, right: false } })],
  ])("%s: a new shape, always drawn", (_name, b) => {
    expect(moved(b)).toBe(Infinity);
  });

  it("counts the largest of the paws, the figure and the desk, each channel of the figure added up", () => {
    const b = frame({ tilt: 0.1, bob: 0.1, leftPaw: { x: 151.2, y: 259, press: 0 } }, { shakeX: 0.1 });
    const figure = (0.1 * CAT_REACH.tilt + 0.1 * CAT_REACH.bob) * CAT_SCALE;
    expect(moved(b)).toBeCloseTo(Math.max(0.2, figure, 0.1), 9);
    expect(figure).toBeGreaterThan(0.2);
  });
});
