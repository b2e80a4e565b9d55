// The paws as drawn: the pressing paw's pad comes down on the key that lights up, and the two
// forelegs never cross, frame by frame, while a key is held and while the paws go home.
import { describe, expect, it } from "vitest";
import { armCurve, armFrom, armShape, pawPlacement } from "../model/arm";
import { pawContact } from "../model/testing/pawContact";
import { bezierAt, LEG_SLIM, PAW } from "../model/geometry";
import { keyForCode, type KeyCap } from "../model/keyboard";
import type { Point } from "../model/matrix";
import type { BehaviourEngine } from "./BehaviourEngine";
import { FRAME_MS, makeEngine, World } from "./testing/fixture";
import type { Pose } from "./pose";

/** Where the drawn paw of `side` touches the keyboard in this pose. */
function contact(pose: Pose, side: -1 | 1): Point {
  const paw = side < 0 ? pose.leftPaw : pose.rightPaw;
  const angle = armShape(armFrom(side, pose.lean), paw, side, LEG_SLIM).pawAngle;
  return pawContact(pawPlacement(paw, angle, LEG_SLIM));
}

function onKey(p: Point, key: KeyCap): boolean {
  return Math.abs(p.x - key.x) <= key.w / 2 && Math.abs(p.y - key.y) <= key.h / 2;
}

/** The centre line of a drawn foreleg, as the 23 points its outline is built on. */
function legLine(pose: Pose, side: -1 | 1): Point[] {
  const c = armCurve(armFrom(side, pose.lean), side < 0 ? pose.leftPaw : pose.rightPaw, side);
  return Array.from({ length: 23 }, (_, i) => bezierAt(c.p0, c.p1, c.p2, c.p3, i / 22));
}

function segmentsCross(a: Point, b: Point, c: Point, d: Point): boolean {
  const turn = (p: Point, q: Point, r: Point) => Math.sign((q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x));
  return turn(a, b, c) * turn(a, b, d) < 0 && turn(c, d, a) * turn(c, d, b) < 0;
}

/** The forelegs cross when the left paw is not left of the right one or their lines meet. */
function legsCross(pose: Pose): boolean {
  if (contact(pose, -1).x >= contact(pose, 1).x) return true;
  const l = legLine(pose, -1);
  const r = legLine(pose, 1);
  for (let i = 0; i < l.length - 1; i++) {
    for (let j = 0; j < r.length - 1; j++) if (segmentsCross(l[i]!, l[i + 1]!, r[j]!, r[j + 1]!)) return true;
  }
  return false;
}

/** Runs frames for `ms`, checking the legs on each; returns the first crossing's time or null. */
function crossingWithin(w: World, e: BehaviourEngine, ms: number): number | null {
  for (let t = 0; t < ms; t += FRAME_MS) {
    w.advance(FRAME_MS);
    if (legsCross(e.pose())) return t;
  }
  return null;
}

/** A paw springs onto its key in a few frames; from then on it must stay there. */
const SETTLE_MS = 150;
const HOLD_MS = 400;

function pet() {
  const w = new World();
  const e = makeEngine(w, { page: null });
  return { w, e };
}

describe("a pressed key has a paw on it and the forelegs do not cross", () => {
  it.each([
    // one key per row on each side of the keyboard's middle, the keys nearest to it included
    ["Num1", -1],
    ["Num6", -1],
    ["Num7", 1],
    ["Backspace", 1],
    ["Tab", -1],
    ["KeyR", -1],
    ["KeyT", -1],
    ["KeyY", 1],
    ["RightBracket", 1],
    ["CapsLock", -1],
    ["KeyF", -1],
    ["KeyH", 1],
    ["Quote", 1],
    ["ShiftLeft", -1],
    ["KeyV", -1],
    ["KeyB", -1],
    ["KeyN", 1],
    ["RightArrow", 1],
  ] as const)("%s: pressed by paw %d, held, released, and home again", (code, side) => {
    const { w, e } = pet();
    const key = keyForCode(code);
    e.handle({ type: "keyDown", code, label: "" });
    expect(e.pressed()).toEqual(new Set([key.id]));
    expect(crossingWithin(w, e, SETTLE_MS)).toBeNull();
    for (let t = SETTLE_MS; t < HOLD_MS; t += FRAME_MS) {
      w.advance(FRAME_MS);
      const pose = e.pose();
      expect(onKey(contact(pose, side), key), `${code} at ${Math.round(t)} ms`).toBe(true);
      expect(legsCross(pose)).toBe(false);
      // The other paw holds no key: it stands beside the pressing one, not over it.
      expect(contact(pose, 1).x - contact(pose, -1).x).toBeGreaterThan(PAW.width * LEG_SLIM);
    }
    e.handle({ type: "keyUp", code });
    expect(crossingWithin(w, e, 2000)).toBeNull();
    e.destroy();
  });
});

describe("two keys held across the middle each have their own paw on them", () => {
  it.each([
    ["KeyT", "KeyY"],
    ["KeyY", "KeyT"],
    ["Num6", "Num7"],
    ["Num6", "KeyY"],
    ["KeyH", "Num6"],
    ["KeyG", "KeyH"],
    ["KeyB", "KeyN"],
    ["KeyN", "KeyV"],
  ])("%s, then %s while the first is held", (first, second) => {
    const { w, e } = pet();
    e.handle({ type: "keyDown", code: first, label: "" });
    expect(crossingWithin(w, e, 40)).toBeNull();
    e.handle({ type: "keyDown", code: second, label: "" });
    expect(crossingWithin(w, e, SETTLE_MS)).toBeNull();
    const [leftKey, rightKey] = [keyForCode(first), keyForCode(second)].sort((a, b) => a.x - b.x);
    for (let t = SETTLE_MS; t < HOLD_MS; t += FRAME_MS) {
      w.advance(FRAME_MS);
      const pose = e.pose();
      expect(onKey(contact(pose, -1), leftKey!)).toBe(true);
      expect(onKey(contact(pose, 1), rightKey!)).toBe(true);
      expect(legsCross(pose)).toBe(false);
    }
    e.destroy();
  });
});
