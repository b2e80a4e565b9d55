// @vitest-environment happy-dom
// The head a press is judged against is the head each figure draws: its centre, carried
// through the very transforms the figure writes on its way down to the head, lands where
// drawnHead says, however the pose leans, bobs, tilts, hops or sleeps.
import { render, type ComponentType } from "preact";
import { afterEach, describe, expect, it } from "vitest";
import type { Pose } from "../engine/pose";
import { animalById, type AnimalId } from "../model/catalogue";
import { seat } from "../model/geometry";
import { drawnHead } from "../model/headPlace";
import { applyMatrix, chain, scaleAbout, type Matrix, type Point } from "../model/matrix";
import { BunnyFigure } from "./bunny/BunnyFigure";
import { BUNNY_NECK } from "./bunny/bunnyShapes";
import { CatFigure } from "./cat/CatFigure";
import { CAT_SCALE } from "./cat/catSpace";
import { CAT_NECK } from "./cat/catShapes";
import { DogFigure } from "./dog/DogFigure";
import { DOG_NECK } from "./dog/dogShapes";
import type { FigureProps } from "./figure/figure";
import { restPose } from "./testing/testPose";

const FIGURES: [AnimalId, ComponentType<FigureProps>, Point, number][] = [
  ["cat", CatFigure, CAT_NECK, CAT_SCALE],
  ["dog", DogFigure, DOG_NECK, 1],
  ["bunny", BunnyFigure, BUNNY_NECK, 1],
];

let host: HTMLElement | undefined;
afterEach(() => {
  if (host) render(null, host);
});

/** The transform an element's `matrix(...)` or absent attribute gives. */
function matrixOf(element: Element): Matrix {
  const text = element.getAttribute("transform");
  if (!text) return [1, 0, 0, 1, 0, 0];
  const numbers = /^matrix\(([^)]*)\)$/.exec(text.trim());
  if (!numbers) throw new Error(`not a matrix: ${text}`);
  const [a, b, c, d, e, f] = numbers[1]!.split(/[\s,]+/).map(Number);
  return [a!, b!, c!, d!, e!, f!];
}

/** Where the figure, as rendered, puts a point of its head's own space. */
function renderedHeadPoint(Figure: ComponentType<FigureProps>, pose: Pose, point: Point): Point {
  host ??= document.body.appendChild(document.createElement("div"));
  render(
    <svg>
      <Figure pose={pose} layer="back" colors={{ coatId: "", fur: "#888888", eye: "#123456" }} idPrefix="t" />
    </svg>,
    host,
  );
  const heads = host.querySelectorAll(".mb-head");
  const head = heads[heads.length - 1]!;
  const steps: Matrix[] = [];
  for (let el: Element | null = head; el && el.tagName.toLowerCase() !== "svg"; el = el.parentElement) {
    steps.push(matrixOf(el));
  }
  return applyMatrix(chain(...steps), point);
}

describe("the head a press lands on", () => {
  const poses: [string, Partial<Pose>][] = [
    ["at rest", {}],
    ["leaning far towards the mouse", { lean: 1.08 }],
    ["leaning the other way", { lean: -0.6 }],
    ["bobbing, tilted and looking aside", { bob: 2.5, tilt: 12, look: { x: -0.8, y: 0.4 } }],
    ["hopping", { hop: 9 }],
    ["asleep", { sleep: 1, mood: "asleep" }],
  ];

  it.each(FIGURES.flatMap(([id, Figure, neck, scale]) => poses.map(([what, pose]) => [id, what, Figure, neck, scale, pose] as const)))(
    "%s %s is where the figure draws its head",
    (id, _what, Figure, neck, scale, overrides) => {
      const pose = restPose(overrides);
      const rest = animalById(id).rig.head;
      const toFigure = scaleAbout(1 / scale, 1 / scale, seat.x, seat.y);
      const drawn = renderedHeadPoint(Figure, pose, applyMatrix(toFigure, rest));
      const judged = drawnHead(rest, pose, neck, scale);
      expect(judged.x).toBeCloseTo(drawn.x, 1);
      expect(judged.y).toBeCloseTo(drawn.y, 1);
      expect(judged.r).toBe(rest.r);
    },
  );

  it("moves by about a head's width when the pet leans towards the mouse", () => {
    for (const [id, , neck, scale] of FIGURES) {
      const rest = animalById(id).rig.head;
      const leaning = drawnHead(rest, restPose({ lean: 1 }), neck, scale);
      expect(rest.x - leaning.x, id).toBeGreaterThan(rest.r);
    }
  });
});
