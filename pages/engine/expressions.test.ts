// The face's precedence lists, as tables: the conditions that hold -> what the face shows.
import { describe, expect, it } from "vitest";
import { earTarget, eyesFor, mouthFor } from "./expressions";
import { makeFrameFlags, type FrameFlags } from "./frameFlags";

type Condition = {
  [K in keyof FrameFlags]: FrameFlags[K] extends boolean ? K : never;
}[keyof FrameFlags];

/** A frame's flags with exactly these conditions holding. */
function holding(conditions: readonly Condition[]): FrameFlags {
  const f = makeFrameFlags();
  for (const c of conditions) f[c] = true;
  return f;
}

describe("eyes: the first condition that holds wins", () => {
  it.each([
    [["isAnnoyed", "isBooped", "isStartled", "isHappy", "isAsleep", "grooming", "isSleepy", "isBlinking"], "squint"],
    [["isBooped", "isStartled", "isHappy", "isAsleep", "grooming", "isSleepy", "isBlinking"], "squeeze"],
    [["isStartled", "isHappy", "isAsleep", "isPetted", "isBlinking"], "open"],
    [["isHappy", "isAsleep", "isPetted", "isBlinking"], "happy"],
    [["isAsleep", "grooming", "isPetted", "isSleepy", "isBlinking"], "sleep"],
    [["grooming", "isSleepy", "isBlinking"], "content"],
    [["isPetted", "isSleepy", "isBlinking"], "content"],
    [["isSleepy", "isBlinking"], "sleepy"],
    [["isBlinking"], "blink"],
    // the other habits and moods leave the eyes open
    [["panting", "hopping", "isIdle", "isBusy", "isExcited", "isYawning"], "open"],
    [[], "open"],
  ] as [Condition[], string][])("%j -> %s", (conditions, eyes) => {
    expect(eyesFor(holding(conditions))).toBe(eyes);
  });
});

describe("mouth: the first condition that holds wins", () => {
  it.each([
    [["isAnnoyed", "isStartled", "isYawning", "isHappy", "isExcited"], "closed"],
    [["isBooped", "isStartled", "isYawning", "isHappy", "isExcited"], "closed"],
    [["isStartled", "isYawning", "isHappy", "isPetted", "isExcited"], "open"],
    [["isYawning", "isHappy", "isPetted", "grooming", "isExcited"], "yawn"],
    [["isHappy", "grooming", "oddSlot", "isExcited"], "smile"],
    [["isPetted", "grooming", "oddSlot", "isExcited"], "smile"],
    [["grooming", "oddSlot", "panting", "isExcited"], "lick"],
    [["grooming", "panting", "isExcited"], "closed"],
    [["panting", "hopping", "isExcited"], "lick"],
    [["hopping", "isExcited"], "smile"],
    [["isExcited"], "open"],
    [["oddSlot", "isAsleep", "isBlinking"], "closed"],
    [[], "closed"],
  ] as [Condition[], string][])("%j -> %s", (conditions, mouth) => {
    expect(mouthFor(holding(conditions))).toBe(mouth);
  });
});

describe("ears: the first condition that holds wins", () => {
  // The ear move in the tables flicks the left ear to 16 and leaves the right one at 0.
  it.each([
    [["isBooped", "isAnnoyed", "isStartled", "isAsleep", "isPetted", "earMoving"], 20, 20],
    [["isAnnoyed", "isStartled", "isAsleep", "isPetted", "earMoving"], 15, 15],
    [["isStartled", "isAsleep", "isPetted", "earMoving"], -6, -6],
    [["isAsleep", "isPetted", "isIdle", "earMoving"], 12, 12],
    [["isPetted", "isIdle", "earMoving", "mouseRecent"], 14, 14],
    [["isIdle", "earMoving", "mouseRecent"], 0, 0],
    [["earMoving", "mouseRecent"], 16, 0],
    [["mouseRecent"], -5, -5],
    [[], 0, 0],
  ] as [Condition[], number, number][])("%j -> left %d, right %d", (conditions, left, right) => {
    const f = holding(conditions);
    expect([earTarget(f, 16), earTarget(f, 0)]).toEqual([left, right]);
  });
});
