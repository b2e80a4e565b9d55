import { describe, expect, it } from "vitest";
import { animalById } from "../../model/catalogue";
import { applyMatrix, type Point } from "../../model/matrix";
import { CAT_EYES } from "./catShapes";
import { CAT_SCALE, CAT_TO_SCENE } from "./catSpace";

/** A point of the cat's own space in scene units. */
const catToScene = (p: Point): Point => applyMatrix(CAT_TO_SCENE, p);

describe("the cat's space in the scene", () => {
  it.each([
    [{ x: 170, y: 250 }, { x: 170, y: 250 }],
    [{ x: 270, y: 250 }, { x: 257, y: 250 }],
    [{ x: 170, y: 150 }, { x: 170, y: 163 }],
  ])("maps %o to %o by the 0.87 scale about the seat", (own, scene) => {
    const p = catToScene(own);
    expect(p.x).toBeCloseTo(scene.x, 9);
    expect(p.y).toBeCloseTo(scene.y, 9);
  });

  // The catalogue states the cat's rig in scene units for the engine; these are the cat's own
  // eyes and head circle (170, 72) r 50 where this mapping puts them.
  it("puts the cat's eyes and head where the catalogue's rig says", () => {
    const rig = animalById("cat").rig;
    CAT_EYES.forEach((eye, i) => {
      const p = catToScene(eye);
      expect(rig.eyes[i]!.x).toBeCloseTo(p.x, 9);
      expect(rig.eyes[i]!.y).toBeCloseTo(p.y, 9);
    });
    const head = catToScene({ x: 170, y: 72 });
    expect(rig.head.x).toBeCloseTo(head.x, 9);
    expect(rig.head.y).toBeCloseTo(head.y, 9);
    expect(rig.head.r).toBeCloseTo(50 * CAT_SCALE, 9);
  });
});
