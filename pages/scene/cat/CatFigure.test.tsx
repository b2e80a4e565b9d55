// @vitest-environment happy-dom
import { render } from "preact";
import { afterEach, describe, expect, it } from "vitest";
import type { Pose } from "../../engine/pose";
import { armFrom, armShape } from "../../model/arm";
import { rotateAbout, svgMatrix } from "../../model/matrix";
import { restPose } from "../testing/testPose";
import { catPalette } from "./catColors";
import { catEarTransforms, CatFigure } from "./CatFigure";

let host: HTMLElement;
function draw(pose: Pose, layer: "back" | "front", coatId = "black", fur = "#111111", eye = "#f08a3c"): SVGSVGElement {
  host ??= document.body.appendChild(document.createElement("div"));
  render(
    <svg>
      <CatFigure pose={pose} layer={layer} colors={{ coatId, fur, eye }} idPrefix="pet-cat" />
    </svg>,
    host,
  );
  return host.querySelector("svg")!;
}
afterEach(() => {
  if (host) render(null, host);
});

const fills = (root: Element, selector: string) => Array.from(root.querySelectorAll(selector)).map((e) => e.getAttribute("fill"));

describe("cat palette", () => {
  it.each([
    // coat, fur -> paw, paw edge, tail, whisker, mouth line, dark
    ["black", "#111111", "#f7f4ee", "#bdb7ad", "#111111", "#a9a9a9", "#8a8a8a", true],
    ["white", "#f7f5f0", "rgb(251,250,247)", "#bdb7ad", "#f7f5f0", "#8d8d8d", "#3a2b26", false],
    // Grey whiskers on blue-grey fur of much the same luminance are shaded darker to show.
    ["blue-gray", "#8a93a6", "rgb(191,196,206)", "#bdb7ad", "#8a93a6", "rgb(82,82,82)", "#3a2b26", false],
    ["calico", "#f7f4ee", "rgb(251,249,246)", "#bdb7ad", "#232323", "#8d8d8d", "#3a2b26", false],
    // A dark user fur on a coat without socks keeps dark paws with no edge.
    ["white", "#3a3a3a", "#3a3a3a", undefined, "#3a3a3a", "#a9a9a9", "#3a2b26", false],
    // Another animal's coat id falls back to Midnight's markings with the colours handed in.
    ["golden", "#e3a75a", "#f7f4ee", "#bdb7ad", "#e3a75a", "rgb(111,111,111)", "#3a2b26", false],
  ])("%s with fur %s", (coatId, fur, paw, pawEdge, tail, whisker, mouthLine, dark) => {
    const p = catPalette({ coatId, fur, eye: "#123456" });
    expect([p.paw, p.pawEdge, p.tail, p.whisker, p.mouthLine, p.dark]).toEqual([paw, pawEdge, tail, whisker, mouthLine, dark]);
    expect(p.iris).toBe("#123456");
  });
});

describe("CatFigure back layer", () => {
  it("scales the cat by 0.87 about the seat and carries the mood classes", () => {
    for (const [mood, cls] of [
      ["calm", "mb-pet mb-cat"],
      ["busy", "mb-pet mb-cat is-busy"],
      ["asleep", "mb-pet mb-cat is-asleep"],
    ] as const) {
      const root = draw(restPose({ mood }), "back").firstElementChild!;
      expect(root.getAttribute("class")).toBe(cls);
      expect(root.getAttribute("transform")).toBe("matrix(0.87 0 0 0.87 22.1 32.5)");
    }
  });

  it("names its clip regions from the id prefix", () => {
    const svg = draw(restPose(), "back", "calico", "#f7f4ee", "#c8a01e");
    // The black patches' strokes of the rim are confined to those patches, the orange ones' too.
    expect(Array.from(svg.querySelectorAll("clipPath")).map((c) => c.id)).toEqual([
      "pet-cat-rim-bodyL",
      "pet-cat-rim-back",
      "pet-cat-rim-headL",
      "pet-cat-rim-headR",
      "pet-cat-head",
      "pet-cat-body",
    ]);
    // The head clip is the head and both ears (under their transforms).
    expect(svg.querySelectorAll("#pet-cat-head > path")).toHaveLength(3);
    expect(svg.querySelector('[clip-path="url(#pet-cat-head)"]')).not.toBeNull();
    expect(svg.querySelector('[clip-path="url(#pet-cat-body)"]')).not.toBeNull();
  });

  it("the calico draws a dark tail and its four patches in coat order", () => {
    const svg = draw(restPose(), "back", "calico", "#f7f4ee", "#c8a01e");
    expect(svg.querySelector(".mb-tail path:last-child")!.getAttribute("stroke")).toBe("#232323");
    expect(fills(svg, '[clip-path="url(#pet-cat-body)"] > ellipse')).toEqual(["#e2883a", "#232323"]);
    expect(fills(svg, '[clip-path="url(#pet-cat-head)"] > ellipse')).toEqual(["#e2883a", "#232323"]);
  });

  it("the black coat has no inner ears, white socks, slit pupils and iris-coloured lines", () => {
    const svg = draw(restPose(), "back");
    expect(svg.querySelector('[fill="#f3a7b4"]')).toBeNull();
    // No patches, so no clip regions to keep up to date.
    expect(svg.querySelectorAll("clipPath")).toHaveLength(0);
    const feet = svg.querySelectorAll('ellipse[rx="13"]');
    expect(Array.from(feet).map((f) => f.getAttribute("fill"))).toEqual(["#f7f4ee", "#f7f4ee"]);
    // Open eye: iris without a ring on dark fur, slit pupil 3.5 × 8.6 at pupil 1, round 0.
    const irises = svg.querySelectorAll('circle[r="13.5"]');
    expect(irises).toHaveLength(2);
    expect(irises[0]!.getAttribute("stroke")).toBe("none");
    const pupil = svg.querySelector('ellipse[fill="#0b0b0b"]')!;
    expect([pupil.getAttribute("rx"), pupil.getAttribute("ry")]).toEqual(["3.5", "8.6"]);
  });

  it.each([
    [0, 1, "3.5", "8.6"],
    [1, 1, "7.6", "8"],
    [0, 1.2, "5.04", "8.6"],
  ])("slit pupil at round %d, pupil %d: %s × %s", (round, pupil, rx, ry) => {
    const svg = draw(restPose({ round, pupil }), "back");
    const p = svg.querySelector('ellipse[fill="#0b0b0b"]')!;
    expect([p.getAttribute("rx"), p.getAttribute("ry")]).toEqual([rx, ry]);
  });

  it("the pupil and both highlights follow the gaze as one group", () => {
    const svg = draw(restPose({ look: { x: 1, y: -1 } }), "back");
    const pupil = svg.querySelector('ellipse[fill="#0b0b0b"]')!;
    const group = pupil.parentElement!;
    expect(group.getAttribute("transform")).toBe("translate(7.5 -3)");
    expect([pupil.getAttribute("cx"), pupil.getAttribute("cy")]).toEqual(["149", "74"]);
    const lights = Array.from(group.querySelectorAll('circle[fill="#ffffff"]')).map((c) => [c.getAttribute("cx"), c.getAttribute("cy")]);
    expect(lights).toEqual([
      ["152.4", "70.4"],
      ["146.4", "77.4"],
    ]);
    // A centred gaze leaves the group where it is.
    const still = draw(restPose({ look: { x: 0, y: 0 } }), "back").querySelector('ellipse[fill="#0b0b0b"]')!;
    expect(still.parentElement!.hasAttribute("transform")).toBe(false);
  });

  it("light fur rings its iris and gets pink inner ears", () => {
    const svg = draw(restPose(), "back", "white", "#f7f5f0", "#4cb39a");
    expect(svg.querySelector('circle[r="13.5"]')!.getAttribute("stroke")).toBe("#3a2614");
    expect(svg.querySelectorAll('[fill="#f3a7b4"] > path')).toHaveLength(2);
  });

  it("hides the left hind foot only while leaning left beyond 0.12", () => {
    const feet = (lean: number) =>
      Array.from(draw(restPose({ lean }), "back").querySelectorAll('ellipse[rx="13"]')).map((e) =>
        e.parentElement!.getAttribute("visibility"),
      );
    expect(feet(0.12)).toEqual([null, null]);
    expect(feet(0.13)).toEqual(["hidden", null]);
    expect(feet(-1)).toEqual([null, null]);
  });

  it.each([
    // eyes, mouth -> what each eye is
    ["squint", "yawn", "squint"],
    ["open", "yawn", "closed arc"],
    ["squeeze", "closed", "chevron"],
    ["sleep", "closed", "sleep arc"],
    ["blink", "closed", "squashed"],
    ["sleepy", "closed", "lidded"],
  ] as const)("eyes %s with mouth %s draw a %s", (eyes, mouth, kind) => {
    const svg = draw(restPose({ eyes, mouth }), "back");
    const face = svg.querySelector('path[fill="#f29bab"]')!.parentElement!;
    const eye = face.children[0]!;
    switch (kind) {
      case "squint":
        expect(eye.querySelector("path")!.getAttribute("d")).toBe("M134 73A15 8 0 0 0 164 73Z");
        break;
      case "closed arc":
        expect(eye.getAttribute("d")).toBe("M137 74Q149 80 161 74");
        break;
      case "chevron":
        expect(eye.getAttribute("d")).toBe("M140 67L158 74L140 81");
        expect(face.children[1]!.getAttribute("d")).toBe("M200 67L182 74L200 81");
        break;
      case "sleep arc":
        expect(eye.getAttribute("d")).toBe("M136 77Q149 70.5 162 77");
        expect(eye.getAttribute("stroke")).toBe("#f08a3c");
        break;
      case "squashed":
        expect(eye.getAttribute("transform")).toBe("matrix(1 0 0 0.08 0 68.08)");
        break;
      case "lidded":
        expect(eye.lastElementChild!.getAttribute("fill")).toBe("#111111");
        break;
    }
  });

  it.each([
    ["closed", 0],
    ["smile", 1],
    ["open", 1],
    ["lick", 1],
    ["yawn", 1],
  ] as const)("mouth %s", (mouth, count) => {
    const svg = draw(restPose({ mouth, eyes: "squint" }), "back");
    const face = svg.querySelector('path[fill="#f29bab"]')!.parentElement!;
    // eye, eye, nose, [mouth], whiskers
    expect(face.children).toHaveLength(4 + count);
  });

  it("sleep lowers the face by 20 inside the head", () => {
    const svg = draw(restPose({ sleep: 0.5, eyes: "sleep", mood: "asleep" }), "back");
    const face = svg.querySelector('path[fill="#f29bab"]')!.parentElement!;
    expect(face.getAttribute("transform")).toBe("translate(0 10)");
  });

  it("turns the bell against the tilt and with the bob about the collar", () => {
    const svg = draw(restPose({ tilt: 10, bob: 0.25 }), "back");
    const bell = svg.querySelector('circle[fill="#f6c544"]')!.parentElement!;
    expect(bell.getAttribute("transform")).toBe(svgMatrix(rotateAbout(-5, 170, 128)));
    // Awake and upright it hangs where it is drawn.
    expect(draw(restPose(), "back").querySelector('circle[fill="#f6c544"]')!.parentElement!.hasAttribute("transform")).toBe(false);
  });
});

describe("cat ears", () => {
  it("stand untouched at rest", () => {
    expect(catEarTransforms(restPose())).toEqual({ left: undefined, right: undefined });
  });

  it("flatten by 26 % toward their base at full sleep", () => {
    const t = catEarTransforms(restPose({ sleep: 1 }));
    expect(t.left).toBe("matrix(1 0 0 0.74 0 15.08)");
    expect(t.right).toBe("matrix(1 0 0 0.74 0 15.08)");
  });

  it("turn outward by earL/earR and the right one flicks in on a twitch", () => {
    const angle = (m: string | undefined) => {
      const [a, b] = m!.slice(7, -1).split(" ").map(Number);
      return (Math.atan2(b!, a!) * 180) / Math.PI;
    };
    const t = catEarTransforms(restPose({ earL: 10, earR: 10, ear: 5, twitch: 1 }));
    expect(angle(t.left)).toBeCloseTo(1.5 - 6, 3);
    expect(angle(t.right)).toBeCloseTo(1.5 - 9 + 6, 3);
  });
});

describe("CatFigure front layer", () => {
  it("draws both forelegs with edge gradients named from the prefix", () => {
    const svg = draw(restPose(), "front");
    expect(Array.from(svg.querySelectorAll("linearGradient")).map((g) => g.id)).toEqual([
      "pet-cat-legedge-l",
      "pet-cat-legedge-r",
    ]);
    const legs = svg.querySelectorAll(".mb-leg");
    expect(legs).toHaveLength(2);
    // Fill in the fur, edge in the outline colour (light grey for dark fur).
    expect(legs[0]!.children[2]!.getAttribute("fill")).toBe("#111111");
    expect(svg.querySelector("stop")!.getAttribute("stop-color")).toBe("rgb(148,148,148)");
  });

  it("runs each edge gradient from the shoulder's centre-line point to the one 40 % down the leg", () => {
    const pose = restPose({ lean: 0.6, leftPaw: { x: 80, y: 275, press: 0.4 } });
    const svg = draw(pose, "front");
    const legs = [
      ["pet-cat-legedge-l", armShape(armFrom(-1, pose.lean), pose.leftPaw, -1, 0.86)],
      ["pet-cat-legedge-r", armShape(armFrom(1, pose.lean), pose.rightPaw, 1, 0.86)],
    ] as const;
    for (const [id, shape] of legs) {
      const g = svg.querySelector(`#${id}`)!;
      expect([g.getAttribute("x1"), g.getAttribute("y1"), g.getAttribute("x2"), g.getAttribute("y2")]).toEqual(["0", "0", "1", "0"]);
      const [a, b, c, d, e, f] = g.getAttribute("gradientTransform")!.slice(7, -1).split(" ").map(Number);
      // A turn and stretch only: the gradient's bands stay square to its axis.
      expect([c, d]).toEqual([-b!, a]);
      expect([e, f]).toEqual([shape.gradFrom.x, shape.gradFrom.y].map((v) => Math.round(v * 100) / 100));
      expect(a! + e!).toBeCloseTo(shape.gradTo.x, 1);
      expect(b! + f!).toBeCloseTo(shape.gradTo.y, 1);
    }
  });

  it("shows the pink pad only on a paw pressing harder than 0.3", () => {
    const pads = (press: number) =>
      draw(restPose({ leftPaw: { x: 151, y: 259, press } }), "front").querySelectorAll('ellipse[fill="#f2a3b3"]').length;
    expect(pads(0.3)).toBe(0);
    expect(pads(0.31)).toBe(1);
  });
});

describe("settled frames", () => {
  it("redrawing an equal pose (a new object with the same values) changes nothing in the document", () => {
    const pose = () =>
      restPose({ tilt: 3.3, bob: 0.12, lean: 0.4, look: { x: 0.2, y: 0.3 }, leftPaw: { x: 120, y: 270, press: 0.5 } });
    for (const layer of ["back", "front"] as const) {
      const svg = draw(pose(), layer, "calico", "#f7f4ee", "#c8a01e");
      const observer = new MutationObserver(() => {});
      observer.observe(svg, { subtree: true, attributes: true, childList: true, characterData: true });
      draw(pose(), layer, "calico", "#f7f4ee", "#c8a01e");
      expect(observer.takeRecords()).toHaveLength(0);
      draw(pose(), layer, "calico", "#f7f4ee", "#c8a01e");
      expect(observer.takeRecords()).toHaveLength(0);
      observer.disconnect();
    }
  });

  it("a changed pose touches attributes only, keeping every element", () => {
    const svg = draw(restPose(), "back");
    const before = Array.from(svg.querySelectorAll("*"));
    const observer = new MutationObserver(() => {});
    observer.observe(svg, { subtree: true, attributes: true, childList: true });
    draw(restPose({ tilt: 6, bob: 0.2, look: { x: -0.5, y: 0.2 }, ear: 2 }), "back");
    const records = observer.takeRecords();
    observer.disconnect();
    expect(records.length).toBeGreaterThan(0);
    expect(records.every((r) => r.type === "attributes")).toBe(true);
    expect(Array.from(svg.querySelectorAll("*"))).toEqual(before);
  });
});
