// @vitest-environment happy-dom
import { beforeEach, describe, expect, it } from "vitest";
import type { Eyes, Mood } from "../../engine/pose";
import { BUNNY_MOTION } from "../bunny/bunnyMotion";
import { CAT_MOTION } from "../cat/catMotion";
import { DOG_MOTION, WAG_MS } from "../dog/dogMotion";
import type { Habit } from "../../model/catalogue";
import { SceneMotion } from "./sceneMotion";
import { SLEEP_STEP_MS, STEP_PX } from "./writeSteps";
import { ZZZ_STAGGER_MS } from "./sleepMarks";

const FRAME = 1000 / 60;

let root: HTMLElement;
let mood: Mood;
let eyes: Eyes;
let habit: Habit | null;
let now: number;
let wakes: number;

function scene(): SceneMotion {
  const source = {
    state: {
      get mood() {
        return mood;
      },
      get eyes() {
        return eyes;
      },
    },
    habitShown: () => habit,
  };
  const m = new SceneMotion(source, () => root, { wakeAt: () => void wakes++ }, () => now);
  return m;
}

/** Frames as the clock gives them: on display frames, none before the time the motion asked for. */
function run(m: SceneMotion, until: number, each: (t: number) => void = () => {}): number {
  let frames = 0;
  while (now < until) {
    const want = m.frame(now);
    frames++;
    each(now);
    // asked for no frame at all: nothing happens until the end
    now = want === Infinity ? until : Math.ceil(Math.max(want, now + FRAME) / FRAME) * FRAME;
  }
  return frames;
}

const angle = (el: Element) => Number(/rotate\(([-\d.]+)/.exec(el.getAttribute("transform") ?? "")?.[1] ?? NaN);
const scaleY = (el: Element) => Number((el.getAttribute("transform") ?? "").split(" ")[3]);

beforeEach(() => {
  document.body.innerHTML = `<div id="r"><svg><g class="mb-tail"></g><g class="mb-breathe"></g></svg><div class="mb-popups"></div></div>`;
  root = document.getElementById("r")!;
  mood = "calm";
  eyes = "open";
  habit = null;
  now = 1000;
  wakes = 0;
});

describe("scene motion: breathing and tail sway", () => {
  /** Pixels a tail-tip moves per degree at one device pixel per unit. */
  const CAT_TAIL_REACH = 82;
  const tailPxPerDeg = (Math.PI / 180) * CAT_TAIL_REACH * CAT_MOTION.scale;

  it("writes the tail only once its tip has moved half a device pixel, and asks for no frame between", () => {
    const m = scene();
    m.setView(CAT_MOTION, 1);
    const tail = root.querySelector(".mb-tail")!;
    const written: number[] = [];
    const frames = run(m, 1000 + 3200, () => {
      const a = angle(tail);
      if (written.at(-1) !== a) written.push(a);
    });
    // one sway out to -9 deg and back: 18 deg of travel, one write per half pixel at most
    const travelPx = 18 * tailPxPerDeg;
    expect(Math.min(...written)).toBeLessThan(-8.5);
    expect(written.length).toBeLessThanOrEqual(Math.ceil(travelPx / STEP_PX) + 2);
    expect(written.length).toBeGreaterThan(travelPx / STEP_PX / 2);
    for (let i = 1; i < written.length; i++) {
      // a step of the tail is at least half a pixel (rounding of the written angle aside)
      expect(Math.abs(written[i]! - written[i - 1]!) * tailPxPerDeg).toBeGreaterThan(STEP_PX * 0.9);
    }
    // far fewer frames than the 192 display frames of the sway
    expect(frames).toBeLessThan(192 / 2);
  });

  it("draws more steps for more device pixels, and sways slower asleep without a jump", () => {
    const count = (pxPerUnit: number, m2: Mood) => {
      now = 1000;
      mood = m2;
      const m = scene();
      m.setView(CAT_MOTION, pxPerUnit);
      const tail = root.querySelector(".mb-tail")!;
      tail.removeAttribute("transform");
      let steps = 0;
      let last = "";
      run(m, 1000 + 7000, () => {
        const a = tail.getAttribute("transform") ?? "";
        if (a !== last) steps++;
        last = a;
      });
      return steps;
    };
    expect(count(2, "calm")).toBeGreaterThan(1.5 * count(1, "calm"));
    expect(count(1, "asleep")).toBeLessThan(count(1, "calm"));

    const m = scene();
    m.setView(CAT_MOTION, 1);
    const tail = root.querySelector(".mb-tail")!;
    run(m, now + 800); // a quarter of the way: well out on its sway
    const before = angle(tail);
    mood = "asleep";
    run(m, now + 2 * FRAME);
    expect(Math.abs(angle(tail) - before)).toBeLessThan(0.5);
  });

  it("breathes the body about the seat, 2.2 % taller at the top of a breath", () => {
    const m = scene();
    m.setView(CAT_MOTION, 1);
    const body = root.querySelector(".mb-breathe")!;
    let most = 1;
    run(m, now + 3400, () => (most = Math.max(most, scaleY(body))));
    expect(most).toBeGreaterThan(1.0215);
    expect(most).toBeLessThanOrEqual(1.022);
    // the seat stays where it is: matrix(sx 0 0 sy e f) with f = 250 (1 - sy)
    const parts = (body.getAttribute("transform") ?? "").replace(/[a-z()]/g, "").split(" ").map(Number);
    expect(parts[5]).toBeCloseTo(250 * (1 - parts[3]!), 2);
  });

  it("writes every group of a motion alike, a group the renderer adds later at once", () => {
    const m = scene();
    m.setView(CAT_MOTION, 1);
    run(m, now + 700);
    const first = root.querySelector(".mb-breathe")!;
    // A second breathing group before the first, as a pass of edges beneath the fur draws it.
    const edges = document.createElementNS("http://www.w3.org/2000/svg", "g");
    edges.setAttribute("class", "mb-breathe");
    first.before(edges);
    m.frame(now);
    expect(edges.getAttribute("transform")).toBe(first.getAttribute("transform"));
    run(m, now + 1000, () => expect(edges.getAttribute("transform")).toBe(first.getAttribute("transform")));
    expect(first.getAttribute("transform")).not.toBe(null);
  });

  it("finds a group the renderer replaced and writes it at once", () => {
    const m = scene();
    m.setView(CAT_MOTION, 1);
    run(m, now + 500);
    const fresh = document.createElementNS("http://www.w3.org/2000/svg", "g");
    fresh.setAttribute("class", "mb-tail");
    root.querySelector(".mb-tail")!.replaceWith(fresh);
    m.frame(now);
    expect(fresh.getAttribute("transform")).toMatch(/^rotate\(/);
  });
});

describe("scene motion: asleep", () => {
  it("steps breathing, tail and sleep marks together a few times a second, over their whole sway", () => {
    mood = "asleep";
    root.insertAdjacentHTML("beforeend", `<div class="zzz"><span>z</span><span>z</span><span>Z</span></div>`);
    const m = scene();
    m.setView(CAT_MOTION, 2); // a fine display: every motion would step far more often
    const tail = root.querySelector(".mb-tail")!;
    const body = root.querySelector(".mb-breathe")!;
    const marks = [...root.querySelectorAll<HTMLElement>(".zzz > span")];
    const look = () => [tail.getAttribute("transform"), body.getAttribute("transform"), ...marks.map((l) => l.style.transform)];
    run(m, now + 500); // past the first writes, made at once
    const start = now;
    let last = look();
    const changedAt: number[] = [];
    const angles: number[] = [];
    let together = 0;
    run(m, start + 7000, (t) => {
      const seen = look();
      const changed = seen.filter((v, i) => v !== last[i]).length;
      if (changed > 0) changedAt.push(t);
      if (changed > 2) together++;
      angles.push(angle(tail));
      last = seen;
    });
    // Six steps a second at most, each on the grid (or within a display frame after it).
    expect(changedAt.length).toBeLessThanOrEqual(7 * 6 + 1);
    for (const t of changedAt) expect(t % SLEEP_STEP_MS).toBeLessThan(FRAME + 1e-6);
    // The motions share their frames, and the tail still goes the whole way out and back.
    expect(together).toBeGreaterThan(changedAt.length / 2);
    expect(Math.min(...angles)).toBeLessThan(-8.9);
    expect(Math.max(...angles)).toBeGreaterThan(-0.1);
  });
});

describe("scene motion: each figure's own motions and their pace", () => {
  /** The values an attribute of the first element of `selector` takes over a run, in order. */
  function trace(m: SceneMotion, selector: string, ms: number, read: (el: Element) => number): number[] {
    const el = root.querySelector(selector)!;
    const seen: number[] = [];
    run(m, now + ms, () => {
      const v = read(el);
      if (!Number.isNaN(v) && seen.at(-1) !== v) seen.push(v);
    });
    return seen;
  }
  /** Turning points of a traced swing: one per half cycle. */
  const reversals = (v: number[]) => v.slice(2).filter((x, i) => Math.sign(x - v[i + 1]!) !== Math.sign(v[i + 1]! - v[i]!)).length;

  beforeEach(() => {
    document.body.innerHTML = `<div id="r"><svg><g class="mb-wag"></g><g class="mb-breathe"></g><g class="mb-nose"></g><path class="mb-tongue"/></svg></div>`;
    root = document.getElementById("r")!;
  });

  it("wags the dog's tail from -14 to +16 degrees, faster when happy, busy or panting, and rests it asleep", () => {
    const m = scene();
    m.setView(DOG_MOTION, 1);
    const calm = trace(m, ".mb-wag", 1800, angle);
    expect(Math.min(...calm)).toBeCloseTo(-14, 0);
    expect(Math.max(...calm)).toBeCloseTo(16, 0);
    expect(reversals(calm)).toBe(3);
    // a wide motion: written at most 18 times a wag (20 a second), not on every frame it moves
    expect(calm.length).toBeLessThanOrEqual(2 * 18 + 1);
    expect(calm.length).toBeGreaterThanOrEqual(2 * 18 - 2);

    for (const set of [() => (eyes = "happy"), () => (mood = "busy"), () => (habit = "pant")]) {
      eyes = "open";
      mood = "calm";
      habit = null;
      set();
      expect(reversals(trace(m, ".mb-wag", 1400, angle))).toBeGreaterThanOrEqual(Math.floor((2 * 1400) / WAG_MS.fast) - 1);
    }

    eyes = "open";
    habit = null;
    mood = "asleep";
    m.frame(now);
    expect(root.querySelector(".mb-wag")!.getAttribute("transform")).toBe("rotate(0 222 230)");
    // Resting, the wag asks for no frame of its own: only the slow breathing does.
    expect(run(m, now + 2000)).toBeLessThan(40);
    expect(root.querySelector(".mb-wag")!.getAttribute("transform")).toBe("rotate(0 222 230)");
  });

  it("bobs the panting tongue's tip 1.5 units either way about every 565 ms", () => {
    const m = scene();
    m.setView(DOG_MOTION, 2);
    const tip = (el: Element) => Number(/C175 ([\d.]+)/.exec(el.getAttribute("d") ?? "")?.[1] ?? NaN);
    const tips = trace(m, ".mb-tongue", 1131, tip);
    expect(Math.min(...tips)).toBeCloseTo(128.5, 0);
    expect(Math.max(...tips)).toBeCloseTo(131.5, 0);
    expect(reversals(tips)).toBe(4);
  });

  it("sniffs the bunny's nose in the last 40 % of each cycle, quicker hopping, and not at all asleep", () => {
    const m = scene();
    m.setView(BUNNY_MOTION, 2);
    const sy = (el: Element) => Number((el.getAttribute("transform") ?? "").split(" ")[3]);
    const nose = root.querySelector(".mb-nose")!;
    const movedAt: number[] = [];
    let last = "";
    run(m, now + 2600, (t) => {
      const a = nose.getAttribute("transform") ?? "";
      if (a !== last && last !== "") movedAt.push(t - 1000);
      last = a;
    });
    expect(Math.min(...movedAt)).toBeGreaterThanOrEqual(0.6 * 2600);
    expect(movedAt.length).toBeGreaterThan(5);

    habit = "hop";
    const hopping = trace(m, ".mb-nose", 1200, sy);
    expect(Math.min(...hopping)).toBeLessThan(0.91);
    expect(Math.max(...hopping)).toBeGreaterThan(1.05);
    // two sniffs of three twitches each; a calm bunny manages at most one in the time
    expect(reversals(hopping)).toBeGreaterThanOrEqual(6);

    habit = null;
    mood = "asleep";
    m.frame(now);
    expect(nose.getAttribute("transform")).toBe("matrix(1 0 0 1 0 0)");
    run(m, now + 3000);
    expect(nose.getAttribute("transform")).toBe("matrix(1 0 0 1 0 0)");
  });

  it("drops the last figure's motions when another figure is drawn", () => {
    const m = scene();
    m.setView(DOG_MOTION, 1);
    run(m, now + 500);
    const wag = root.querySelector(".mb-wag")!;
    const before = wag.getAttribute("transform");
    m.setView(CAT_MOTION, 1);
    run(m, now + 1500);
    expect(wag.getAttribute("transform")).toBe(before);
    expect(root.querySelector(".mb-breathe")!.getAttribute("transform")).toMatch(/^matrix/);
  });
});

describe("scene motion: popups and sleep marks", () => {
  function popup(): HTMLElement {
    const el = document.createElement("div");
    root.querySelector(".mb-popups")!.appendChild(el);
    return el;
  }

  it("draws a popup's first moment at once, floats it at most 30 times a second, then holds its end", () => {
    const m = scene();
    const el = popup();
    const stop = m.addPopup(el, { id: 1, kind: "key", label: "A", x: 100, y: 200, drift: 20 });
    expect(wakes).toBe(1);
    expect(el.style.opacity).toBe("0");
    expect(el.style.transform).toContain("scale(0.5)");
    const writes: number[] = [];
    let last = "";
    run(m, now + 1200, (t) => {
      const s = el.style.transform + el.style.opacity;
      if (s !== last) writes.push(t);
      last = s;
    });
    for (let i = 1; i < writes.length; i++) expect(writes[i]! - writes[i - 1]!).toBeGreaterThanOrEqual(1000 / 30 - 1e-6);
    expect(writes.length).toBeGreaterThan(8);
    expect(el.style.opacity).toBe("0");
    expect(el.style.transform).toContain("rotate(12deg)");
    // with the float over, the popup asks for no more frames
    expect(m.frame(now)).toBe(Infinity);
    stop();
  });

  it("starts the sleep marks when they appear, one letter after another, and again on their next appearance", () => {
    const m = scene();
    const show = () => {
      root.insertAdjacentHTML("beforeend", `<div class="zzz"><span>z</span><span>z</span><span>Z</span></div>`);
      return [...root.querySelectorAll<HTMLElement>(".zzz > span")];
    };
    let letters = show();
    m.frame(now);
    run(m, now + ZZZ_STAGGER_MS / 2);
    expect(Number(letters[0]!.style.opacity)).toBeGreaterThan(0.5);
    expect(Number(letters[1]!.style.opacity)).toBe(0);
    run(m, now + ZZZ_STAGGER_MS);
    expect(Number(letters[1]!.style.opacity)).toBeGreaterThan(0.5);
    root.querySelector(".zzz")!.remove();
    run(m, now + 2000);
    letters = show();
    m.frame(now);
    expect(Number(letters[0]!.style.opacity)).toBe(0);
    expect(letters[0]!.style.transform).toContain("scale(0.55)");
  });
});
