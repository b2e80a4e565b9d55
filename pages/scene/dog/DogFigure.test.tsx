// @vitest-environment happy-dom
import { render } from "preact";
import { afterEach, describe, expect, it } from "vitest";
import type { Pose } from "../../engine/pose";
import { dogCoatFor } from "../../model/catalogue";
import { headTransform } from "../../model/geometry";
import { applyMatrix, rotateAbout, svgMatrix } from "../../model/matrix";
import { restPose } from "../testing/testPose";
import { dogEarAngles, DogFigure, dogWagClass } from "./DogFigure";
import { dogMouthKind } from "./DogMouth";
import { pantingTongueD } from "./dogTongue";

let host: HTMLElement | undefined;
function draw(pose: Pose, layer: "back" | "front", coatId = "golden"): SVGSVGElement {
  const coat = dogCoatFor(coatId);
  host ??= document.body.appendChild(document.createElement("div"));
  render(
    <svg>
      <DogFigure pose={pose} layer={layer} colors={{ coatId, fur: coat.fur, eye: coat.eye }} idPrefix="pet-dog" />
    </svg>,
    host,
  );
  return host.querySelector("svg")!;
}
afterEach(() => {
  if (host) render(null, host);
});

const count = (root: Element, selector: string) => root.querySelectorAll(selector).length;

describe("dog ears", () => {
  const EXTREMES: Partial<Pose>[] = [
    { ear: 40 },
    { ear: -40 },
    { bob: 3 },
    { bob: -3 },
    { earL: 30, earR: 30 },
    { earL: -30, earR: -30 },
    { ear: 20, bob: 1, earL: 20, earR: -20 },
  ];

  it.each(EXTREMES)("floppy ears never turn past 9° (%o)", (o) => {
    const a = dogEarAngles(restPose(o), "floppy");
    expect(Math.abs(a.left)).toBeLessThanOrEqual(9);
    expect(Math.abs(a.right)).toBeLessThanOrEqual(9);
    // Pushed this far, at least one of them is held at the limit.
    expect(Math.max(Math.abs(a.left), Math.abs(a.right))).toBe(9);
  });

  it("perky ears are not held back, and flick outward on a twitch", () => {
    expect(dogEarAngles(restPose({ earL: 30, earR: 30 }), "perky")).toEqual({ left: -30, right: 30 });
    expect(dogEarAngles(restPose({ twitch: 1 }), "perky")).toEqual({ left: -10, right: 12 });
  });

  it.each([
    // style, left ear's far point, right ear's far point, left pivot, right pivot
    ["floppy", { x: 118, y: 117.6 }, { x: 222, y: 117.6 }, [146, 40], [194, 40]],
    ["perky", { x: 135.25, y: 5 }, { x: 204.75, y: 5 }, [140, 50], [200, 50]],
  ] as const)("a positive earL/earR turns each %s ear outward", (style, leftTip, rightTip, lp, rp) => {
    const a = dogEarAngles(restPose({ earL: 5, earR: 5 }), style);
    expect(applyMatrix(rotateAbout(a.left, lp[0], lp[1]), leftTip).x).toBeLessThan(leftTip.x);
    expect(applyMatrix(rotateAbout(a.right, rp[0], rp[1]), rightTip).x).toBeGreaterThan(rightTip.x);
  });

  it("floppy ears swing outward together as the body bobs down", () => {
    const a = dogEarAngles(restPose({ bob: 0.5 }), "floppy");
    expect(a.left).toBeGreaterThan(0);
    expect(a.right).toBeLessThan(0);
  });
});

describe("dog tail wag", () => {
  it.each<[Partial<Pose>, string]>([
    [{ eyes: "happy" }, "mb-wag is-wagging-fast"],
    [{ mood: "busy" }, "mb-wag is-wagging-fast"],
    [{ habit: "pant" }, "mb-wag is-wagging-fast"],
    [{ mood: "asleep", eyes: "sleep" }, "mb-wag"],
    [{}, "mb-wag is-wagging"],
    [{ eyes: "content" }, "mb-wag is-wagging"],
  ])("%o wags as %s", (o, cls) => {
    expect(dogWagClass(restPose(o))).toBe(cls);
    // The scene's motion owns the wag group's turn: the figure never writes one.
    const wag = draw(restPose(o), "back").querySelector(".mb-wag")!;
    expect(wag.getAttribute("class")).toBe(cls);
    expect(wag.hasAttribute("transform")).toBe(false);
  });
});

describe("dog mouth", () => {
  it.each<[Partial<Pose>, string]>([
    [{ mouth: "yawn", habit: "pant" }, "yawn"],
    [{ mouth: "lick", habit: "pant" }, "pant"],
    [{ mouth: "closed", habit: "pant" }, "pant"],
    [{ mouth: "open" }, "open"],
    [{ mouth: "smile" }, "open"],
    [{ mouth: "lick" }, "open"],
    [{ mouth: "closed" }, "closed"],
  ])("%o draws the %s mouth", (o, kind) => {
    expect(dogMouthKind(restPose(o))).toBe(kind);
  });

  it("the panting tongue is drawn at rest and left to the scene's motion", () => {
    const svg = draw(restPose({ habit: "pant", mouth: "lick" }), "back");
    const tongue = svg.querySelector(".mb-tongue")!;
    expect(tongue.getAttribute("d")).toBe(pantingTongueD(0));
    // A later frame of the same panting does not write the outline back.
    tongue.setAttribute("d", pantingTongueD(1.2));
    draw(restPose({ habit: "pant", mouth: "lick", tilt: 3, excite: 0.4 }), "back");
    expect(svg.querySelector(".mb-tongue")!.getAttribute("d")).toBe(pantingTongueD(1.2));
    // A yawn hides it.
    expect(count(draw(restPose({ habit: "pant", mouth: "yawn" }), "back"), ".mb-tongue")).toBe(0);
  });
});

describe("dog coats", () => {
  it.each([
    // coat, feather, tufts, blaze, tail tip, perky inner ears, body + head spots, leg spots, paw
    ["golden", 1, 1, 0, 0, 0, 0, 0, "#f7e2bd"],
    ["corgi", 0, 1, 1, 1, 1, 0, 0, "#fff8ee"],
    ["dalmatian", 0, 0, 0, 0, 0, 11, 6, "#fbfaf6"],
    ["black-lab", 0, 0, 0, 0, 0, 0, 0, "#26211f"],
  ] as const)("%s markings", (coatId, feather, tufts, blaze, tip, inner, spots, legSpots, paw) => {
    const back = draw(restPose(), "back", coatId);
    expect(count(back, ".mb-wag .mb-feather")).toBe(feather);
    expect(count(back, ".mb-tufts")).toBe(tufts);
    expect(count(back, '[clip-path="url(#pet-dog-head)"] > .mb-blaze')).toBe(blaze);
    expect(count(back, ".mb-wag .mb-tail-tip")).toBe(tip);
    expect(count(back, ".mb-inner-ears > path")).toBe(2 * inner);
    // Floppy ears are shaded and folded; perky ones are neither.
    expect(count(back, '[fill="url(#pet-dog-ear-l)"]')).toBe(1 - inner);
    expect(count(back, ".mb-spots > ellipse")).toBe(spots);
    if (spots) {
      expect(count(back, '[clip-path="url(#pet-dog-body)"] > .mb-spots > ellipse')).toBe(7);
      expect(count(back, '[clip-path="url(#pet-dog-head)"] > .mb-spots > ellipse')).toBe(4);
    }
    const feet = Array.from(back.querySelectorAll('ellipse[rx="14"][ry="8"][fill]')).map((e) => e.getAttribute("fill"));
    expect(feet).toEqual([paw, paw]);
    const front = draw(restPose(), "front", coatId);
    expect(count(front, '.mb-leg ellipse[fill="#2b2b2d"]')).toBe(legSpots);
    expect(Array.from(front.querySelectorAll(".mb-leg g > path:first-child")).map((e) => e.getAttribute("fill"))).toEqual([paw, paw]);
  });

  it.each([
    // White fur on a light desktop and black fur on a dark one get a rim of their own shade
    // (the dalmatian's dark ears a light one); mid tones need none, light fur on the edge does.
    ["golden", ["rgb(198,181,151)"]],
    ["corgi", ["rgb(204,198,190)"]],
    ["dalmatian", ["rgb(201,200,197)", "rgb(107,107,108)"]],
    ["black-lab", ["rgb(103,100,98)", "rgb(97,94,93)"]],
  ] as const)("%s rims", (coatId, colours) => {
    const svg = draw(restPose(), "back", coatId);
    const rims = Array.from(svg.querySelectorAll(".mb-rim"));
    expect(new Set(rims.map((r) => r.getAttribute("stroke")))).toEqual(new Set(colours));
    // Beneath the fur they ring: each before the body, or within the tail before the tail.
    const all = Array.from(svg.querySelectorAll("*"));
    const body = all.indexOf(svg.querySelector('[fill="url(#pet-dog-bodyshade)"]')!);
    const tail = all.indexOf(svg.querySelector(".mb-tail-shape")!);
    for (const r of rims) expect(all.indexOf(r)).toBeLessThan(r.closest(".mb-wag") ? tail : body);
  });
});

describe("DogFigure front layer", () => {
  it.each([
    // coat, lean -> opacity of the rim beneath the legs (none: no rim)
    ["dalmatian", 0.1, null],
    ["dalmatian", 0.3, "0.5"],
    ["black-lab", 0.8, "1"],
    ["golden", 0.8, null],
  ] as const)("%s leaning %d: the leg reaching over the desktop is rimmed at %s", (coatId, lean, opacity) => {
    const front = draw(restPose({ lean, leftPaw: { x: 80, y: 270, press: 0 } }), "front", coatId);
    const rim = front.querySelector(".mb-rim");
    expect(rim?.getAttribute("stroke-opacity") ?? null).toBe(opacity);
    // Beneath both legs, so only the silhouette's outer half shows.
    if (rim) expect(rim.nextElementSibling!.classList.contains("mb-arms")).toBe(true);
  });
});

describe("DogFigure back layer", () => {
  it("is one unscaled group carrying the mood classes", () => {
    for (const [mood, cls] of [
      ["calm", "mb-pet mb-dog"],
      ["busy", "mb-pet mb-dog is-busy"],
      ["asleep", "mb-pet mb-dog is-asleep"],
    ] as const) {
      const root = draw(restPose({ mood }), "back").firstElementChild!;
      expect(root.getAttribute("class")).toBe(cls);
      expect(root.hasAttribute("transform")).toBe(false);
    }
  });

  it("names its clips and gradients from the id prefix, and every reference finds one", () => {
    for (const coatId of ["golden", "corgi"]) {
      const svg = draw(restPose(), "back", coatId);
      const ids = Array.from(svg.querySelectorAll("[id]")).map((e) => e.id);
      const floppy = coatId === "golden" ? ["pet-dog-ear-l", "pet-dog-ear-r"] : [];
      expect(ids).toEqual(["pet-dog-head", "pet-dog-body", "pet-dog-bodyshade", ...floppy]);
      const refs = new Set(svg.outerHTML.match(/url\(#[^)]+\)/g)!.map((u) => u.slice(5, -1)));
      expect([...refs].every((r) => ids.includes(r))).toBe(true);
    }
    const front = draw(restPose(), "front");
    expect(Array.from(front.querySelectorAll("[id]")).map((e) => e.id)).toEqual([
      "pet-dog-legshade",
      "pet-dog-legedge-l",
      "pet-dog-legedge-r",
    ]);
    expect(front.querySelector(".mb-leg > path:nth-child(3)")!.getAttribute("fill")).toBe("url(#pet-dog-legshade)");
  });

  it("does not move the face down when asleep: only the head's own placement applies", () => {
    const pose = restPose({ mood: "asleep", sleep: 1, eyes: "sleep" });
    const svg = draw(pose, "back");
    const eye = svg.querySelector('path[d^="M143.8 74Q152"]')!;
    expect(eye.parentElement!.getAttribute("transform")).toBe(svgMatrix(headTransform(pose, { x: 170, y: 122 })));
  });

  it("hides the left hind foot only while leaning left beyond 0.12", () => {
    const feet = (lean: number) =>
      Array.from(draw(restPose({ lean }), "back").querySelectorAll('ellipse[rx="14"][fill]')).map((e) =>
        e.parentElement!.getAttribute("visibility"),
      );
    expect(feet(0.12)).toEqual([null, null]);
    expect(feet(0.13)).toEqual(["hidden", null]);
    expect(feet(-1)).toEqual([null, null]);
  });

  it("turns the tag against the tilt and with the bob about the collar", () => {
    const tag = (pose: Pose) => draw(pose, "back").querySelector('circle[fill="#f2c14e"]')!.parentElement!;
    expect(tag(restPose({ tilt: 10, bob: 0.25 })).getAttribute("transform")).toBe(svgMatrix(rotateAbout(-13, 170, 129)));
    expect(tag(restPose()).hasAttribute("transform")).toBe(false);
  });

  it("raises the eyebrows with excitement", () => {
    const brows = (excite: number) => draw(restPose({ excite }), "back").querySelector('path[stroke-width="2.4"]')!.getAttribute("d");
    expect(brows(0)).toBe("M144 59Q152 55 159 59M181 59Q188 55 196 59");
    expect(brows(1)).toBe("M144 56Q152 52 159 57M181 57Q188 52 196 56");
  });
});

describe("settled frames", () => {
  it("redrawing an equal pose (a new object with the same values) changes nothing in the document", () => {
    const pose = () =>
      restPose({ tilt: 3.3, bob: 0.12, lean: 0.4, ear: 2, look: { x: 0.2, y: 0.3 }, leftPaw: { x: 120, y: 270, press: 0.5 } });
    for (const coatId of ["golden", "corgi", "dalmatian", "black-lab"]) {
      for (const layer of ["back", "front"] as const) {
        const svg = draw(pose(), layer, coatId);
        const observer = new MutationObserver(() => {});
        observer.observe(svg, { subtree: true, attributes: true, childList: true, characterData: true });
        draw(pose(), layer, coatId);
        expect(observer.takeRecords()).toHaveLength(0);
        observer.disconnect();
      }
    }
  });

  it("a changed pose touches attributes only, keeping every element", () => {
    const svg = draw(restPose(), "back", "dalmatian");
    const before = Array.from(svg.querySelectorAll("*"));
    const observer = new MutationObserver(() => {});
    observer.observe(svg, { subtree: true, attributes: true, childList: true });
    draw(restPose({ tilt: 6, bob: 0.2, look: { x: -0.5, y: 0.2 }, ear: 2, excite: 0.3 }), "back", "dalmatian");
    const records = observer.takeRecords();
    observer.disconnect();
    expect(records.length).toBeGreaterThan(0);
    expect(records.every((r) => r.type === "attributes")).toBe(true);
    expect(Array.from(svg.querySelectorAll("*"))).toEqual(before);
  });
});
