// @vitest-environment happy-dom
import { render, type ComponentChildren, type ComponentType } from "preact";
import { afterEach, describe, expect, it } from "vitest";
import type { Pose } from "../../engine/pose";
import { animals, type AnimalId } from "../../model/catalogue";
import { bodyTransform, headTransform, tailTransform, unleanTransform } from "../../model/geometry";
import { svgMatrix } from "../../model/matrix";
import { BunnyFigure } from "../bunny/BunnyFigure";
import { CatFigure } from "../cat/CatFigure";
import { DogFigure } from "../dog/DogFigure";
import { restPose } from "../testing/testPose";
import type { FigureProps } from "./figure";
import { FigureBack, type FigureRims } from "./FigureBack";

let host: HTMLElement | undefined;
function draw(node: ComponentChildren): Element {
  host ??= document.body.appendChild(document.createElement("div"));
  render(<svg>{node}</svg>, host);
  return host.querySelector("svg")!.firstElementChild!;
}
afterEach(() => {
  if (host) render(null, host);
});

const NECK = { x: 170, y: 122 };
const part = (name: string) => <rect class={name} />;

function back(pose: Pose, rims: FigureRims | null, neckwear?: ComponentChildren) {
  return draw(
    <FigureBack
      pose={pose}
      neck={NECK}
      figureClass="mb-test"
      defs={<defs class="defs" />}
      rims={rims}
      tail={part("tail")}
      body={part("body")}
      feet={part("feet")}
      neckwear={neckwear}
      head={part("head")}
    />,
  );
}

/** Each element below `root` as its class, with its transform where it has one, in document order. */
const outline = (root: Element) =>
  Array.from(root.querySelectorAll("*")).map((e) => {
    const t = e.getAttribute("transform");
    return `${e.getAttribute("class") ?? e.tagName}${t ? ` @${t}` : ""}`;
  });

describe("FigureBack", () => {
  const pose = restPose({ lean: 0.6, bob: 1.2, tilt: 5, hop: 3, sleep: 0.4 });
  const body = svgMatrix(bodyTransform(pose));
  const head = svgMatrix(headTransform(pose, NECK));
  const unlean = svgMatrix(unleanTransform(pose.lean));
  const tail = svgMatrix(tailTransform(pose));

  it("draws the rims beneath, the tail in its place, then the breathing body: body, feet unleaned, neckwear, head in its place", () => {
    const root = back(pose, { body: part("rim-body"), feet: part("rim-feet"), head: part("rim-head") }, part("collar"));
    expect(root.getAttribute("class")).toBe("mb-pet mb-test");
    // Both breathing groups stand in the same places: the body's, the unleaned feet's, the head's.
    const breathing = (bodyPart: string, feetPart: string, headPart: string, ...neckwear: string[]) => [
      `g @${body}`,
      "mb-breathe",
      bodyPart,
      `g @${unlean}`,
      feetPart,
      ...neckwear,
      `mb-head @${head}`,
      headPart,
    ];
    expect(outline(root)).toEqual([
      "defs",
      ...breathing("rim-body", "rim-feet", "rim-head"),
      `mb-tail-place @${tail}`,
      "tail",
      ...breathing("body", "feet", "head", "collar"),
    ]);
  });

  it.each<[string, FigureRims | null, string[]]>([
    ["no rims: no pass beneath the fur", null, []],
    // A head place given nothing to draw still stands where the fur's head does.
    ["rims for the body and an empty head", { body: part("rim-body"), head: null }, ["rim-body", "mb-head"]],
    ["rims for the body alone: no head place", { body: part("rim-body") }, ["rim-body"]],
    ["rims for the feet alone", { feet: part("rim-feet") }, ["g", "rim-feet"]],
  ])("%s", (_what, rims, beneath) => {
    const root = back(restPose(), rims);
    const breathing = Array.from(root.querySelectorAll(".mb-breathe"));
    expect(breathing).toHaveLength(rims ? 2 : 1);
    const first = breathing[0]!;
    expect(rims ? Array.from(first.querySelectorAll("*")).map((e) => e.getAttribute("class") ?? e.tagName) : []).toEqual(beneath);
    // The fur's own head place is always there, and always last.
    expect(breathing.at(-1)!.lastElementChild!.getAttribute("class")).toBe("mb-head");
  });

  it.each([
    ["calm", undefined, "mb-pet mb-test"],
    ["busy", undefined, "mb-pet mb-test is-busy"],
    ["asleep", undefined, "mb-pet mb-test is-asleep"],
    ["calm", true, "mb-pet mb-test is-busy"],
  ] as const)("a %s figure, busy %s, is classed %s", (mood, busy, classes) => {
    const root = draw(
      <FigureBack pose={restPose({ mood })} neck={NECK} figureClass="mb-test" busy={busy} tail={null} body={null} feet={null} head={null} />,
    );
    expect(root.getAttribute("class")).toBe(classes);
  });
});

describe("every animal's back layer", () => {
  const FIGURES: Record<AnimalId, ComponentType<FigureProps>> = { cat: CatFigure, dog: DogFigure, bunny: BunnyFigure };
  const coats = animals.flatMap((a) => a.coats.map((c) => [a.id, c.id, c.fur, c.eye] as const));

  it.each(coats)("%s / %s is laid out in the shared frame", (animal, coatId, fur, eye) => {
    const Figure = FIGURES[animal];
    const root = draw(<Figure pose={restPose({ lean: 0.3 })} layer="back" colors={{ coatId, fur, eye }} idPrefix="t" />);
    const top = Array.from(root.children).map((e) => e.getAttribute("class") ?? e.tagName.toLowerCase());
    // Clip regions and gradients first, the pass of rims where the coat needs one, the tail's
    // place, then the body.
    expect(top.slice(-2)).toEqual(["mb-tail-place", "g"]);
    expect(["", "defs", "g", "defs,g"]).toContain(top.slice(0, -2).join(","));
    if (top.at(-3) === "g") {
      const shapes = Array.from(root.children[top.length - 3]!.querySelectorAll("path, ellipse, circle"));
      expect(shapes.length).toBeGreaterThan(0);
      expect(shapes.filter((e) => !e.closest(".mb-rim"))).toEqual([]);
    }
    const breathing = Array.from(root.querySelectorAll(":scope > g > .mb-breathe"));
    const heads = breathing.map((b) => b.querySelector(":scope > .mb-head"));
    // Every head place in the fur's breathing group is the last thing drawn there, and the rims'
    // one, where it has one, stands exactly where the fur's does.
    expect(breathing.at(-1)!.lastElementChild).toBe(heads.at(-1));
    for (const h of heads) if (h) expect(h.getAttribute("transform")).toBe(heads.at(-1)!.getAttribute("transform"));
  });
});
