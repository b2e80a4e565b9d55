// @vitest-environment happy-dom
// What keeps every part of the cat visible, whatever its coat and whatever the desktop behind
// it: lines that stand out from the fur under them, rims that only ring the silhouette, a bell
// that hides under a sleeping chin and a drowsy lid that covers the whole iris ring.
import { render } from "preact";
import { afterEach, describe, expect, it } from "vitest";
import type { Pose } from "../../engine/pose";
import { catCoats, type CatCoat } from "../../model/catalogue";
import { contrast } from "../../model/color";
import { headTransform } from "../../model/geometry";
import { applyMatrix } from "../../model/matrix";
import { restPose } from "../testing/testPose";
import { catBellTransform, CatFigure } from "./CatFigure";
import { CAT_EYES, CAT_NECK, CAT_SPOTS } from "./catShapes";

/** Least luminance difference at which a fine line reads against the fur under it. */
const READABLE = 0.3;

let host: HTMLElement | undefined;
function drawBack(coat: CatCoat, pose: Pose): SVGSVGElement {
  host ??= document.body.appendChild(document.createElement("div"));
  render(
    <svg>
      <CatFigure pose={pose} layer="back" colors={{ coatId: coat.id, fur: coat.fur, eye: coat.eye }} idPrefix="t" />
    </svg>,
    host,
  );
  return host.querySelector("svg")!;
}
afterEach(() => {
  if (host) render(null, host);
});

/** The fur at a point of the head, as drawn: the last head patch covering it, else the coat's fur. */
function furAt(coat: CatCoat, x: number, y: number): string {
  let fur = coat.fur;
  for (const p of coat.patches) {
    if (p.spot !== "headL" && p.spot !== "headR") continue;
    const s = CAT_SPOTS[p.spot];
    if (((x - s.cx) / s.rx) ** 2 + ((y - s.cy) / s.ry) ** 2 < 1) fur = p.color;
  }
  return fur;
}

/** Points along a path made of M, L, H and Q steps (what the eye lines use). */
function pointsAlong(d: string): { x: number; y: number }[] {
  const points: { x: number; y: number }[] = [];
  let at = { x: 0, y: 0 };
  for (const [, cmd, args] of d.matchAll(/([MLHQ])([^MLHQZA]*)/g)) {
    const n = args!.trim().split(/[\s,]+/).map(Number);
    if (cmd === "M") at = { x: n[0]!, y: n[1]! };
    const to = cmd === "H" ? { x: n[0]!, y: at.y } : cmd === "Q" ? { x: n[2]!, y: n[3]! } : { x: n[0]!, y: n[1]! };
    for (let t = 0; t <= 1; t += 0.125) {
      if (cmd === "Q") {
        const u = 1 - t;
        points.push({ x: u * u * at.x + 2 * u * t * n[0]! + t * t * to.x, y: u * u * at.y + 2 * u * t * n[1]! + t * t * to.y });
      } else {
        points.push({ x: at.x + (to.x - at.x) * t, y: at.y + (to.y - at.y) * t });
      }
    }
    at = to;
  }
  return points;
}

/** The face group, which holds both eyes first. */
const faceOf = (svg: SVGSVGElement) => svg.querySelector('path[fill="#f29bab"]')!.parentElement!;

describe("the cat on any coat", () => {
  // Every state that draws an eye as a line, with the sleep (and so the face's sink) it comes with.
  const LINE_STATES: [string, Partial<Pose>][] = [
    ["squeeze (a boop)", { eyes: "squeeze" }],
    ["happy", { eyes: "happy" }],
    ["yawn", { eyes: "open", mouth: "yawn" }],
    ["content", { eyes: "content" }],
    ["squint's lid line", { eyes: "squint" }],
    ["falling asleep", { eyes: "sleep", mood: "asleep", sleep: 0.5 }],
    ["asleep", { eyes: "sleep", mood: "asleep", sleep: 1 }],
  ];
  const cases = catCoats.flatMap((coat) => LINE_STATES.map(([state, pose]) => [coat.id, state, coat, pose] as const));

  it.each(cases)("%s: %s eye lines stand out from the fur under them", (_id, _state, coat, pose) => {
    const face = faceOf(drawBack(coat, restPose(pose)));
    const drop = Number(/translate\(0 ([\d.]+)\)/.exec(face.getAttribute("transform") ?? "")?.[1] ?? 0);
    for (const eye of [face.children[0]!, face.children[1]!]) {
      // The line itself, or the squint's stroked lid line inside its group.
      const line = eye.hasAttribute("stroke") ? eye : eye.querySelector("path[stroke]")!;
      const stroke = line.getAttribute("stroke")!;
      for (const p of pointsAlong(line.getAttribute("d")!)) {
        const fur = furAt(coat, p.x, p.y + drop);
        expect(contrast(stroke, fur), `${stroke} on ${fur} at (${p.x}, ${p.y + drop})`).toBeGreaterThanOrEqual(READABLE);
      }
    }
  });

  it.each(catCoats.map((c) => [c.id, c] as const))("%s: the whiskers stand out from the fur", (_id, coat) => {
    const whiskers = drawBack(coat, restPose()).querySelector(".mb-whiskers")!;
    // Faint by design (85 % opaque), so a little less is asked of them than of the eyes.
    expect(contrast(whiskers.getAttribute("stroke")!, coat.fur)).toBeGreaterThanOrEqual(0.25);
  });

  it.each(catCoats.map((c) => [c.id, c] as const))("%s: the drowsy lid is the fur around the eye and covers the iris ring", (_id, coat) => {
    const face = faceOf(drawBack(coat, restPose({ eyes: "sleepy" })));
    CAT_EYES.forEach((e, i) => {
      const eye = face.children[i]!;
      const iris = eye.querySelector('circle[r="13.5"]')!;
      const lid = eye.lastElementChild!;
      expect(lid.getAttribute("fill")).toBe(furAt(coat, e.x, e.y));
      const ring = iris.getAttribute("stroke") === "none" ? 0 : Number(iris.getAttribute("stroke-width"));
      const ringTop = e.y - 13.5 - ring / 2;
      const lidTop = pointsAlong(lid.getAttribute("d")!.replace(/V.*$/, ""))[0]!.y;
      // Half a device pixel beyond the ring's top even at the smallest scale (0.5 × 0.87).
      expect(ringTop - lidTop).toBeGreaterThanOrEqual(0.5 / (0.5 * 0.87));
    });
  });

  it.each(catCoats.map((c) => [c.id, c] as const))("%s: its rim lies beneath all of its fur, so only the silhouette's shows", (_id, coat) => {
    const svg = drawBack(coat, restPose({ eyes: "happy", tilt: 4 }));
    const shapes = Array.from(svg.querySelectorAll("path, ellipse, circle"));
    const isRim = (el: Element) => el.closest(".mb-rim") !== null;
    const furColours = new Set([coat.fur, ...coat.patches.map((p) => p.color)]);
    const isFur = (el: Element) =>
      !isRim(el) && (furColours.has(el.getAttribute("fill") ?? el.parentElement?.getAttribute("fill") ?? "") || el.classList.contains("mb-tail-shape"));
    const rims = shapes.filter(isRim).map((el) => shapes.indexOf(el));
    const fur = shapes.filter(isFur).map((el) => shapes.indexOf(el));
    expect(fur.length).toBeGreaterThan(4);
    if (rims.length > 0) expect(Math.max(...rims)).toBeLessThan(Math.min(...fur));
  });

  it("rims ring the coats that would melt into a light or a dark desktop, each in a shade of its own fur", () => {
    const rimStrokes = (coat: CatCoat) =>
      new Set(Array.from(drawBack(coat, restPose()).querySelectorAll(".mb-rim, .mb-rim *")).map((e) => e.getAttribute("stroke")).filter(Boolean));
    const coat = (id: string) => catCoats.find((c) => c.id === id)!;
    // White fur on a light desktop, black fur on a dark one; mid-tone Smoke shows on both.
    expect(rimStrokes(coat("white"))).toEqual(new Set(["rgb(198,196,192)"]));
    expect(rimStrokes(coat("black"))).toEqual(new Set(["rgb(88,88,88)"]));
    expect(rimStrokes(coat("blue-gray"))).toEqual(new Set());
    // The calico's black tail and black patches get a grey of their own, not the white fur's
    // darker rim, and its orange patches their own colour (they need no rim).
    expect(rimStrokes(coat("calico"))).toEqual(new Set(["rgb(198,195,190)", "rgb(101,101,101)", "#e2883a"]));
  });
});

describe("the bell", () => {
  /** The bell's lowest point (circle and its stroke) and the chin's, in the body's space. */
  const bellBottom = (pose: Pose) => applyMatrix(catBellTransform(pose), { x: 170, y: 133.5 + 5.6 + 0.5 }).y;
  const chin = (pose: Pose) => applyMatrix(headTransform(pose, CAT_NECK), { x: 170, y: 122 }).y;

  it("hangs below the chin while the cat is awake", () => {
    const pose = restPose();
    expect(bellBottom(pose) - chin(pose)).toBeGreaterThan(15);
  });

  it.each([
    ["gazing ahead", 0],
    ["gazing up", -1],
  ])("is covered by the sleeping chin, %s", (_, lookY) => {
    const pose = restPose({ mood: "asleep", eyes: "sleep", sleep: 1, look: { x: 0, y: lookY } });
    // The head is drawn over the bell: a bell above the chin's edge is hidden.
    expect(bellBottom(pose)).toBeLessThan(chin(pose) - 0.5);
  });
});
