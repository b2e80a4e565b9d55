// @vitest-environment happy-dom
import { render } from "preact";
import { afterEach, describe, expect, it } from "vitest";
import type { Pose } from "../../engine/pose";
import { bunnyCoatFor } from "../../model/catalogue";
import { restPose } from "../testing/testPose";
import { bunnyEarTransforms, BunnyFigure } from "./BunnyFigure";

let host: HTMLElement | undefined;
function draw(pose: Pose, layer: "back" | "front", coatId = "snow", idPrefix = "pet-bunny"): SVGSVGElement {
  const coat = bunnyCoatFor(coatId);
  host ??= document.body.appendChild(document.createElement("div"));
  render(
    <svg>
      <BunnyFigure pose={pose} layer={layer} colors={{ coatId, fur: coat.fur, eye: coat.eye }} idPrefix={idPrefix} />
    </svg>,
    host,
  );
  return host.querySelector("svg")!;
}
afterEach(() => {
  if (host) render(null, host);
});

/** The turn (degrees) of an SVG matrix and where it takes a point. */
function parse(m: string | undefined) {
  const [a, b, c, d, e, f] = m!.slice(7, -1).split(" ").map(Number) as [number, number, number, number, number, number];
  return {
    angle: (Math.atan2(b, a) * 180) / Math.PI,
    map: (x: number, y: number) => ({ x: a * x + c * y + e, y: b * x + d * y + f }),
  };
}

const isBefore = (a: Element, b: Element) => (a.compareDocumentPosition(b) & Node.DOCUMENT_POSITION_FOLLOWING) !== 0;
const DUTCH = "#3b3132";

describe("bunny ears", () => {
  it.each([
    // pose, upright left/right angles
    ["at rest, splayed 6° outward", {}, -6, 6],
    ["asleep, 10° further out", { mood: "asleep" }, -16, 16],
    ["twitching, the right one flicked out", { twitch: 1 }, -6, 22],
    ["swung and turned outward", { ear: 2, earL: 5, earR: 5 }, -8.8, 13.2],
  ] as const)("upright ears %s", (_, overrides, left, right) => {
    const t = bunnyEarTransforms(restPose(overrides as Partial<Pose>), false);
    const l = parse(t.left);
    const r = parse(t.right);
    expect(l.angle).toBeCloseTo(left, 3);
    expect(r.angle).toBeCloseTo(right, 3);
    // Each ear turns about its own pivot.
    expect(l.map(152, 62).x).toBeCloseTo(152, 2);
    expect(l.map(152, 62).y).toBeCloseTo(62, 2);
    expect(r.map(188, 62).x).toBeCloseTo(188, 2);
    expect(r.map(188, 62).y).toBeCloseTo(62, 2);
  });

  it.each([
    ["bob down: both swing outward", { bob: 1 }, 5, -5],
    ["ear swing and outward turns", { ear: 2, earL: 1, earR: 1 }, 3.4, 1.8],
  ] as const)("lop ears: %s", (_, overrides, left, right) => {
    const t = bunnyEarTransforms(restPose(overrides), true);
    expect(parse(t.left).angle).toBeCloseTo(left, 3);
    expect(parse(t.right).angle).toBeCloseTo(right, 3);
    expect(parse(t.left).map(138, 66).y).toBeCloseTo(66, 2);
    expect(parse(t.right).map(202, 66).x).toBeCloseTo(202, 2);
  });

  it("lop ears hang still at rest and do not droop in sleep", () => {
    expect(bunnyEarTransforms(restPose({ mood: "asleep" }), true)).toEqual({ left: undefined, right: undefined });
  });
});

describe("BunnyFigure back layer", () => {
  it.each([
    ["calm", null, "mb-pet mb-bunny"],
    ["busy", null, "mb-pet mb-bunny is-busy"],
    ["calm", "hop", "mb-pet mb-bunny is-busy"],
    ["asleep", null, "mb-pet mb-bunny is-asleep"],
  ] as const)("mood %s, habit %s: classes %s", (mood, habit, cls) => {
    const root = draw(restPose({ mood, habit }), "back").firstElementChild!;
    expect(root.getAttribute("class")).toBe(cls);
    // Drawn in scene units: no scale of its own.
    expect(root.hasAttribute("transform")).toBe(false);
  });

  it("leaves the moving groups' transforms to the scene's motion", () => {
    const svg = draw(restPose({ lean: 0.4, hop: 5, bob: 0.3, mood: "busy", habit: "hop" }), "back");
    for (const cls of ["mb-tail", "mb-breathe", "mb-nose"]) {
      const groups = Array.from(svg.querySelectorAll(`.${cls}`));
      expect(groups.length, cls).toBeGreaterThan(0);
      for (const g of groups) expect(g.hasAttribute("transform"), cls).toBe(false);
    }
    // The tail's four puffs sway together, in Snow's light tail colour.
    const puffs = svg.querySelectorAll('.mb-tail g[fill="#ffffff"] > circle');
    expect(puffs).toHaveLength(4);
  });

  it("an upright coat draws its ears with inner ears behind the head", () => {
    const svg = draw(restPose(), "back", "cocoa");
    const inner = Array.from(svg.querySelectorAll('path[fill="#f2b5b9"]'));
    expect(inner).toHaveLength(2);
    const head = svg.querySelector('path[fill="#a87a52"][d^="M170 52"]')!;
    for (const e of inner) expect(isBefore(e, head)).toBe(true);
    expect(svg.querySelector(".mb-lop-ears")).toBeNull();
  });

  it("the lop coat draws no upright ears and hangs its lop ears over the face", () => {
    const svg = draw(restPose(), "back", "lop");
    // No inner ears: the only pink of the coat's inner colour is the lop ears' stripes.
    expect(svg.querySelectorAll('path[fill="#f3b9b5"]')).toHaveLength(0);
    const lops = svg.querySelector(".mb-lop-ears")!;
    const stripes = lops.querySelectorAll('path[stroke="#f3b9b5"]');
    expect(stripes).toHaveLength(2);
    const eye = svg.querySelector('circle[fill="#2f1d14"]')!;
    const whiskers = svg.querySelector(".mb-whiskers")!;
    const cheeks = svg.querySelector('ellipse[fill="#f7a3b5"]')!;
    for (const face of [eye, whiskers, cheeks]) expect(isBefore(face, lops)).toBe(true);
  });

  it("the Dutch coat: dark ears, lids, head sides, lower body and tail, light eye lines, no muzzle", () => {
    const svg = draw(restPose({ eyes: "sleepy" }), "back", "dutch");
    expect(svg.querySelectorAll(`path[fill="${DUTCH}"]`)).toHaveLength(6); // two ears, head sides, lower body, two lids
    expect(svg.querySelector(`[clip-path="url(#pet-bunny-head)"] > path[fill="${DUTCH}"]`)).not.toBeNull();
    expect(svg.querySelector(`[clip-path="url(#pet-bunny-body)"] > path[fill="${DUTCH}"]`)).not.toBeNull();
    expect(svg.querySelectorAll(`.mb-tail g[fill="${DUTCH}"] > circle`)).toHaveLength(4);
    // The drowsy lids are the dark ear colour.
    expect(svg.querySelectorAll(`path[d*="A"][fill="${DUTCH}"]`)).toHaveLength(2);
    expect(svg.querySelector('ellipse[rx="20"]')).toBeNull();
    const closed = draw(restPose({ eyes: "sleep" }), "back", "dutch");
    expect(closed.querySelectorAll('path[stroke="#d8cfcf"]')).toHaveLength(2);
  });

  it("a coat without the Dutch pattern has a light muzzle and no dark marks", () => {
    const svg = draw(restPose(), "back", "cocoa");
    expect(svg.querySelector('ellipse[rx="20"]')!.getAttribute("fill")).toBe("#efdcc4");
    expect(svg.querySelector(`[fill="${DUTCH}"]`)).toBeNull();
  });

  it.each(["snow", "cocoa", "lop", "dutch"])("%s: its rims lie beneath all of its fur, so only the silhouette's show", (coatId) => {
    const coat = bunnyCoatFor(coatId);
    const svg = draw(restPose({ tilt: 4, ear: 2 }), "back", coatId);
    const shapes = Array.from(svg.querySelectorAll("path, circle, ellipse"));
    const furColours = new Set([coat.fur, coat.light, coat.dutch]);
    const fillOf = (e: Element) => e.getAttribute("fill") ?? e.parentElement?.getAttribute("fill");
    const rims = shapes.filter((e) => e.closest(".mb-rim")).map((e) => shapes.indexOf(e));
    const fur = shapes.filter((e) => !e.closest(".mb-rim") && furColours.has(fillOf(e) ?? "")).map((e) => shapes.indexOf(e));
    expect(fur.length).toBeGreaterThan(5);
    // Cocoa's mid-tone fur needs no rim but its cream tail does.
    expect(rims.length).toBeGreaterThan(0);
    expect(Math.max(...rims)).toBeLessThan(Math.min(...fur));
  });

  it("hides the left hind foot only while leaning left beyond 0.12", () => {
    const feet = (lean: number) =>
      Array.from(draw(restPose({ lean }), "back").querySelectorAll('ellipse[rx="19"][fill]:not([fill="none"])')).map((e) =>
        e.parentElement!.getAttribute("visibility"),
      );
    expect(feet(0.12)).toEqual([null, null]);
    expect(feet(0.13)).toEqual(["hidden", null]);
    expect(feet(-1)).toEqual([null, null]);
  });

  it("builds its clip ids from the id prefix", () => {
    const svg = draw(restPose(), "back", "dutch", "dash-7");
    const ids = Array.from(svg.querySelectorAll("clipPath")).map((c) => c.id);
    expect(ids).toContain("dash-7-head");
    expect(ids).toContain("dash-7-body");
    expect(ids.every((id) => id.startsWith("dash-7-"))).toBe(true);
    const refs = Array.from(svg.querySelectorAll("[clip-path]")).map((e) => e.getAttribute("clip-path")!.slice(5, -1));
    for (const ref of refs) expect(ids).toContain(ref);
  });
});

describe("BunnyFigure front layer", () => {
  it("draws both forelegs with edge gradients named from the prefix and pads in the coat's inner colour", () => {
    const svg = draw(restPose({ leftPaw: { x: 151, y: 259, press: 1 } }), "front", "cocoa", "dash-7");
    expect(Array.from(svg.querySelectorAll("linearGradient")).map((g) => g.id)).toEqual(["dash-7-legedge-l", "dash-7-legedge-r"]);
    expect(svg.querySelectorAll(".mb-leg")).toHaveLength(2);
    expect(svg.querySelector('ellipse[fill="#f2b5b9"]')).not.toBeNull();
  });
});

describe("settled frames", () => {
  it("redrawing an equal pose (a new object with the same values) changes nothing in the document", () => {
    const pose = () => restPose({ tilt: 3.3, bob: 0.12, lean: 0.4, look: { x: 0.2, y: 0.3 }, habit: "hop", hop: 4 });
    for (const coat of ["lop", "dutch"]) {
      const svg = draw(pose(), "back", coat);
      const observer = new MutationObserver(() => {});
      observer.observe(svg, { subtree: true, attributes: true, childList: true, characterData: true });
      draw(pose(), "back", coat);
      expect(observer.takeRecords()).toHaveLength(0);
      observer.disconnect();
    }
  });
});
