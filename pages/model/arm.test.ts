import { describe, expect, it } from "vitest";
import { armCurve, armFrom, armShape, pawPlacement, reachOutFor } from "./arm";
import { pawContact } from "./testing/pawContact";
import { leanPoint, LEG_SLIM, pawContactDrop } from "./geometry";

describe("armCurve", () => {
  const from = { x: 151, y: 196 };

  it("is raised only when the end point lies more than 10 above the shoulder", () => {
    // End point is the paw lifted by 3: paw y 189 -> end 186, exactly 10 above.
    expect(armCurve(from, { x: 160, y: 189 }, -1).raised).toBe(false);
    expect(armCurve(from, { x: 160, y: 188.99 }, -1).raised).toBe(true);
  });

  it("reaches down to a resting paw with the controls the rule gives", () => {
    const c = armCurve(from, { x: 151, y: 259 }, -1);
    const g = 256 - 196; // straight down, 60 long
    expect(c.p0).toEqual({ x: 151, y: 180 });
    expect(c.p1).toEqual({ x: 151, y: 196 + Math.min(26, 0.3 * g) });
    expect(c.p2.x).toBeCloseTo(151 - Math.min(7, 0.04 * g), 12);
    expect(c.p2.y).toBeCloseTo(256 - Math.min(18, 0.25 * 60), 12);
    expect(c.p3).toEqual({ x: 151, y: 256 });
  });

  it("bends a raised leg up toward the face", () => {
    const c = armCurve({ x: 189, y: 196 }, { x: 182, y: 128 }, 1);
    expect(c.raised).toBe(true);
    expect(c.p1).toEqual({ x: 187, y: 184 });
    expect(c.p2).toEqual({ x: 191, y: 151 });
  });
});

describe("reachOutFor", () => {
  it.each([
    [-1, 0],
    [0, 0],
    [0.1, 0],
    [0.3, 0.5],
    [0.5, 1],
    [1.08, 1],
  ])("lean %d -> %d", (lean, reach) => {
    expect(reachOutFor(lean)).toBeCloseTo(reach, 12);
  });
});

describe("armFrom", () => {
  it.each([0, 0.5, 1, -0.5, -1])("starts each leg at its moved shoulder under lean %d", (lean) => {
    const p = Math.max(0, lean);
    const q = Math.max(0, -lean);
    expect(armFrom(-1, lean)).toEqual(leanPoint({ x: 151 - 22 * p, y: 196 - 36 * p }, lean));
    expect(armFrom(1, lean)).toEqual(leanPoint({ x: 189 + 34 * q, y: 196 - 8 * q }, lean));
  });
});

describe("armShape", () => {
  const numbers = (d: string) => (d.match(/-?\d+(\.\d+)?/g) ?? []).map(Number);

  it("is a closed tube of 23 samples per side with rounded ends", () => {
    const s = armShape({ x: 151, y: 196 }, { x: 151, y: 259, press: 0 }, -1, 0.86);
    const segments = s.outline.match(/[MLAZ]/g)!.join("");
    expect(segments).toBe("M" + "L".repeat(22) + "A" + "L".repeat(22) + "AZ");
    // The end cap spans the paw end: radius half of 18.5 · 0.86.
    expect(s.outline).toContain(`A${Math.round(((18.5 * 0.86) / 2) * 100) / 100} `);
    // The shoulder cap: half of 30 · 0.86.
    expect(s.outline).toContain("A12.9 12.9 0 0 0");
    expect(s.edge.endsWith("Z")).toBe(false);
    expect(s.edge.match(/A/g)).toHaveLength(1);
  });

  it("writes points with at most two decimals", () => {
    const s = armShape({ x: 150.123, y: 197.777 }, { x: 131.3, y: 284.75, press: 1 }, -1, 0.86);
    for (const n of numbers(s.outline)) expect(Math.round(n * 100) / 100).toBe(n);
  });

  it("the reach line follows the inner edge from sample 7 to the paw", () => {
    const s = armShape({ x: 151, y: 196 }, { x: 62, y: 272, press: 0 }, -1, 0.86);
    expect(s.reach.match(/[ML]/g)).toHaveLength(16);
  });

  it("turns the paw a little more than half way along the leg, and tilts a raised paw", () => {
    const straight = armShape({ x: 151, y: 196 }, { x: 151, y: 259, press: 0 }, -1, 0.86);
    // Straight down: the rule's control sits 2.4 to the left, so the end tangent leans right.
    expect(Math.abs(straight.pawAngle)).toBeLessThan(10);
    const raised = armShape({ x: 189, y: 196 }, { x: 182, y: 128, press: 0 }, 1, 0.86);
    expect(raised.pawAngle).toBe(-12);
    const left = armShape({ x: 151, y: 196 }, { x: 151, y: 120, press: 0 }, -1, 0.86);
    expect(left.pawAngle).toBe(12);
  });

  it("places spots at samples 9, 15 and 18, shifted across the leg", () => {
    const s = armShape({ x: 151, y: 196 }, { x: 151, y: 259, press: 0 }, -1, 1);
    expect(s.spots.map((p) => p.rx)).toEqual([4.2, 3.3, 2.4]);
    // A nearly vertical leg: spots sit left and right of the centre line in the stated order.
    expect(s.spots[0]!.x).toBeGreaterThan(s.spots[1]!.x);
  });
});

describe("the paw's contact point", () => {
  it.each([
    // press, turn (degrees) -> the pad's centre relative to the paw point
    [0, 0, 0, 1.5 * 0.86],
    [1, 0, 0, 1.2 + 1.5 * 0.8 * 0.86],
    [0.5, 90, -1.5 * 0.9 * 0.86, 0.6],
  ])("press %d, turned %d°: pad at (%d, %d) from the paw", (press, angle, dx, dy) => {
    const p = pawContact(pawPlacement({ x: 200, y: 280, press }, angle, 0.86));
    expect(p.x).toBeCloseTo(200 + dx, 12);
    expect(p.y).toBeCloseTo(280 + dy, 12);
  });

  it.each([0, 0.37, 1])("lies as far below an unturned paw as the engine aims above a key (press %d)", (press) => {
    const p = pawContact(pawPlacement({ x: 0, y: 0, press }, 0, LEG_SLIM));
    expect(p.y).toBeCloseTo(pawContactDrop(press), 12);
  });
});
