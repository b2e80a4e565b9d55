import { describe, expect, it } from "vitest";
import { makeRig } from "./rig";

describe("makeRig", () => {
  it("shares the shoulders and keeps the eyes and head it is given", () => {
    const rig = makeRig([{ x: 1, y: 2 }, { x: 3, y: 4 }], { x: 5, y: 6, r: 7 });
    expect(rig).toEqual({
      leftShoulder: { x: 151, y: 196 },
      rightShoulder: { x: 189, y: 196 },
      eyes: [{ x: 1, y: 2 }, { x: 3, y: 4 }],
      head: { x: 5, y: 6, r: 7 },
    });
  });
});
