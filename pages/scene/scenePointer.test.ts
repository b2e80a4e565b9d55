import { describe, expect, it } from "vitest";
import { HeadGestures, inChest, onHead, scenePoint, type HeadOperations } from "./scenePointer";

const CAT = { x: 170, y: 95.14, r: 43.5 };
const DOG = { x: 170, y: 76, r: 50 };

function recorder() {
  const calls: string[] = [];
  const ops: HeadOperations = {
    holdHead: (on, x) => calls.push(x === undefined ? `hold ${on}` : `hold ${on} ${x}`),
    strokeHead: (x) => calls.push(`stroke ${x}`),
    pet: () => calls.push("pet"),
    boop: () => calls.push("boop"),
    poke: () => calls.push("poke"),
  };
  return { calls, ops };
}

describe("hit areas", () => {
  it.each([
    [170, 95.14, true],
    [170 + 43.5, 95.14, false], // exactly on the rim
    [170 + 43.49, 95.14, true],
    [170, 95.14 - 43.5, false],
    [100, 95.14, false],
  ])("head at (%s, %s) is %s", (x, y, hit) => {
    expect(onHead(CAT, x, y)).toBe(hit);
  });

  it.each([
    [170, 132.64, false], // the band's top bound is strict
    [170, 132.65, true],
    [170, 251.99, true],
    [170, 252, false],
    [110, 200, false], // x bounds are strict too
    [110.01, 200, true],
    [229.99, 200, true],
    [230, 200, false],
  ])("cat chest at (%s, %s) is %s", (x, y, hit) => {
    expect(inChest(CAT, x, y)).toBe(hit);
  });

  it("the dog's chest band starts at y 120", () => {
    expect(inChest(DOG, 170, 120)).toBe(false);
    expect(inChest(DOG, 170, 120.01)).toBe(true);
  });
});

describe("scenePoint", () => {
  it("maps the centre of a scale-2 box to the scene's centre", () => {
    expect(scenePoint({ left: 10, top: 20, width: 724, height: 644 }, 10 + 362, 20 + 322)).toEqual({ x: 181, y: 161 });
  });

  it("maps the corners of a scale-0.5 box", () => {
    const box = { left: 0, top: 0, width: 181, height: 161 };
    expect(scenePoint(box, 0, 0)).toEqual({ x: 0, y: 0 });
    expect(scenePoint(box, 181, 161)).toEqual({ x: 362, y: 322 });
  });
});

describe("HeadGestures", () => {
  it.each([
    ["upper head, quick", 170, 70, 100, ["hold true 170", "hold false", "pet"]],
    ["lower head, quick", 170, 110, 100, ["hold true 170", "hold false", "boop"]],
    ["just above hy - 8 is upper", 170, 87.14, 0, ["hold true 170", "hold false", "pet"]],
    ["just below hy - 8 is lower", 170, 87.15, 259.9, ["hold true 170", "hold false", "boop"]],
    ["held 260 ms is only a hold", 170, 70, 260, ["hold true 170", "hold false"]],
    ["held long on the lower head", 170, 110, 900, ["hold true 170", "hold false"]],
  ])("%s", (_name, x, y, heldFor, expected) => {
    const { calls, ops } = recorder();
    const g = new HeadGestures();
    expect(g.down(CAT, x, y, 1000, ops)).toBe("head");
    expect(g.up(1000 + heldFor, ops)).toBe(true);
    expect(calls).toEqual(expected);
  });

  it("a press on the chest pokes and is a background press", () => {
    const { calls, ops } = recorder();
    const g = new HeadGestures();
    expect(g.down(CAT, 170, 180, 0, ops)).toBe("background");
    expect(g.up(50, ops)).toBe(false);
    expect(calls).toEqual(["poke"]);
  });

  it("a press inside the head that is also in the chest band is a head press", () => {
    const { calls, ops } = recorder();
    const g = new HeadGestures();
    expect(g.down(CAT, 170, 135, 0, ops)).toBe("head");
    expect(calls).toEqual(["hold true 170"]);
  });

  it("a press beside the pet does nothing but report the background", () => {
    const { calls, ops } = recorder();
    const g = new HeadGestures();
    expect(g.down(CAT, 20, 20, 0, ops)).toBe("background");
    expect(calls).toEqual([]);
  });

  it("dragging off the head while held keeps holding at the new x", () => {
    const { calls, ops } = recorder();
    const g = new HeadGestures();
    g.down(CAT, 170, 80, 0, ops);
    expect(g.move(CAT, 180, 80, true, ops)).toBe("grabbing");
    expect(g.move(CAT, 300, 80, true, ops)).toBe("");
    expect(calls).toEqual(["hold true 170", "hold true 180", "hold true 300"]);
  });

  it("hovering strokes only with no button down", () => {
    const { calls, ops } = recorder();
    const g = new HeadGestures();
    expect(g.move(CAT, 160, 90, false, ops)).toBe("grab");
    expect(g.move(CAT, 165, 90, true, ops)).toBe("grab");
    expect(g.move(CAT, 20, 90, false, ops)).toBe("");
    expect(calls).toEqual(["stroke 160"]);
  });
});
