// @vitest-environment happy-dom
import { render } from "preact";
import { afterEach, describe, expect, it } from "vitest";
import { lerpPath, pathD } from "../../model/path";
import { TAIL_MORPH_MS } from "./catMotion";
import { CAT_TAIL_ASLEEP, CAT_TAIL_AWAKE } from "./catShapes";
import { CatTail, morphAt } from "./CatTail";

let host: HTMLElement | undefined;
let clock = 0;
function draw(asleep: boolean): SVGPathElement {
  host ??= document.body.appendChild(document.createElement("div"));
  render(
    <svg>
      <CatTail asleep={asleep} color="#111111" width={17} now={() => clock} />
    </svg>,
    host,
  );
  return host.querySelector("path")!;
}
afterEach(() => {
  if (host) render(null, host);
  host = undefined;
  clock = 0;
});

describe("tail shapes", () => {
  it("both are a move and three cubic segments, so they morph point by point", () => {
    for (const shape of [CAT_TAIL_AWAKE, CAT_TAIL_ASLEEP]) expect(shape.map((c) => c[0]).join("")).toBe("MCCC");
    expect(CAT_TAIL_AWAKE[0]).toEqual(["M", 228, 206]);
    expect(CAT_TAIL_AWAKE[3]!.slice(-2)).toEqual([290, 191]);
    expect(CAT_TAIL_ASLEEP[0]).toEqual(["M", 228, 210]);
    expect(CAT_TAIL_ASLEEP[3]!.slice(-2)).toEqual([240, 246]);
  });

  it("morphAt eases from the old shape to the new over 1.4 s", () => {
    const m = { from: CAT_TAIL_AWAKE, to: CAT_TAIL_ASLEEP, start: 0, serial: 1 };
    expect(morphAt(m, 0)).toEqual(CAT_TAIL_AWAKE);
    expect(morphAt(m, TAIL_MORPH_MS)).toEqual(CAT_TAIL_ASLEEP);
    expect(morphAt(m, 5000)).toEqual(CAT_TAIL_ASLEEP);
    const half = morphAt(m, TAIL_MORPH_MS / 2);
    expect(half[0]![1]).toBeCloseTo(228, 9);
    expect(half[0]![2]).toBeCloseTo(208, 9);
  });
});

describe("CatTail", () => {
  it("first appears in its shape without any morph", () => {
    const path = draw(true);
    expect(path.getAttribute("d")).toBe(pathD(CAT_TAIL_ASLEEP));
    expect(path.querySelector("animate")).toBeNull();
    expect(path.getAttribute("stroke-width")).toBe("17");
    expect(path.getAttribute("stroke-linecap")).toBe("round");
  });

  it("morphs once per mood change, eased, over 1.4 s", () => {
    draw(false);
    clock = 1000;
    const path = draw(true);
    expect(path.getAttribute("d")).toBe(pathD(CAT_TAIL_ASLEEP));
    const a = path.querySelector("animate")!;
    expect(a.getAttribute("attributeName")).toBe("d");
    expect(a.getAttribute("from")).toBe(pathD(CAT_TAIL_AWAKE));
    expect(a.getAttribute("to")).toBe(pathD(CAT_TAIL_ASLEEP));
    expect(a.getAttribute("dur")).toBe("1400ms");
    expect(a.getAttribute("keySplines")).toBe("0.42 0 0.58 1");
    expect(a.getAttribute("fill")).toBe("freeze");
    // Redrawing in the same mood starts nothing new.
    clock = 1100;
    draw(true);
    expect(path.querySelector("animate")).toBe(a);
  });

  it("a change in mid-morph starts from where the tail is, not from the far shape", () => {
    draw(false);
    clock = 1000;
    draw(true);
    clock = 1700; // half way
    const path = draw(false);
    const a = path.querySelector("animate")!;
    const expected = lerpPath(CAT_TAIL_AWAKE, CAT_TAIL_ASLEEP, 0.5);
    expect(a.getAttribute("from")).toBe(pathD(expected));
    expect(a.getAttribute("to")).toBe(pathD(CAT_TAIL_AWAKE));
  });
});
