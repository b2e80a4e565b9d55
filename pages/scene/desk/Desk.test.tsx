// @vitest-environment happy-dom
import { render } from "preact";
import { afterEach, describe, expect, it } from "vitest";
import { keyCaps } from "../../model/keyboard";
import { Desk, type DeskColors } from "./Desk";
import { Keyboard, keyBoxes, roundedRectD, sameKeys } from "./Keyboard";

const colors: DeskColors = {
  keyboardBase: "#2b3a55",
  keycap: "#fbfaf6",
  keyboardFrame: "#a9dcc6",
  accent: "#ff7a59",
  mouse: "#fbfaf6",
};

let host: HTMLElement;
function draw(node: preact.ComponentChild): SVGSVGElement {
  host ??= document.body.appendChild(document.createElement("div"));
  render(<svg>{node}</svg>, host);
  return host.querySelector("svg")!;
}
afterEach(() => {
  if (host) render(null, host);
});

/** The fill of the face of key `id`: its own group while held, else its row's face path of that colour. */
function faceFill(svg: Element, id: string): string | null {
  const own = svg.querySelector(`.mb-keyboard g[data-key="${id}"] > rect:last-of-type`);
  const shared = svg.querySelector(`.mb-keyboard path.mb-key-faces[data-keys~="${id}"]`);
  return (own ?? shared)?.getAttribute("fill") ?? null;
}

const TONE_COLOR = { white: colors.keycap, grey: colors.keyboardFrame, orange: colors.accent };

describe("keyBoxes", () => {
  it.each([
    // down -> side top offset, face height
    [false, 0, 5.4],
    [true, 1.2, 6.2],
  ])("pressed %s", (down, shift, faceH) => {
    const cap = keyCaps.find((k) => k.id === "2-1")!;
    const { side, face } = keyBoxes(cap, down);
    expect(side.x).toBeCloseTo(cap.x - cap.w / 2 + 0.35, 9);
    expect(side.y).toBeCloseTo(cap.y - cap.h / 2 + 0.35 + shift, 9);
    expect([side.w, side.h]).toEqual([cap.w - 0.7, cap.h - 0.7]);
    expect(face.x).toBeCloseTo(side.x + 1.1, 9);
    expect(face.y).toBeCloseTo(side.y + 0.8, 9);
    expect(face.w).toBeCloseTo(side.w - 2.2, 9);
    expect(face.h).toBeCloseTo(faceH, 9);
  });

  it("rounds a rectangle's corners as a rect with rx does", () => {
    expect(roundedRectD({ x: 10, y: 20, w: 30, h: 8 }, 3)).toBe(
      "M13 20H37A3 3 0 0 1 40 23V25A3 3 0 0 1 37 28H13A3 3 0 0 1 10 25V23A3 3 0 0 1 13 20Z",
    );
  });
});

describe("Keyboard", () => {
  it("draws all 52 keys up, row by row, each face in its tone colour, with the indicator on top", () => {
    const svg = draw(<Keyboard {...colors} pressed={new Set()} />);
    const rows = Array.from(svg.querySelectorAll(".mb-keyboard > .mb-key-row"));
    expect(rows).toHaveLength(4);
    // Every key appears in exactly one face path and one side path of its own row.
    rows.forEach((row, t) => {
      const ids = (sel: string) =>
        Array.from(row.querySelectorAll(sel)).flatMap((p) => p.getAttribute("data-keys")!.split(" ")).sort();
      const rowIds = keyCaps.filter((k) => k.row === t).map((k) => k.id).sort();
      expect(ids(".mb-key-faces")).toEqual(rowIds);
      expect(ids(".mb-key-sides")).toEqual(rowIds);
    });
    for (const cap of keyCaps) {
      expect(faceFill(svg, cap.id)).toBe(TONE_COLOR[cap.tone]);
      const face = svg.querySelector(`path.mb-key-faces[data-keys~="${cap.id}"]`)!;
      expect(face.getAttribute("d")).toContain(roundedRectD(keyBoxes(cap, false).face, 2.2));
    }
    expect(svg.querySelectorAll(".mb-keyboard g[data-key]")).toHaveLength(0);
    const body = svg.querySelector(".mb-keyboard > path")!;
    expect(body.getAttribute("fill")).toBe(colors.keyboardBase);
    const light = svg.querySelector(".mb-keyboard > circle")!;
    expect([light.getAttribute("cx"), light.getAttribute("cy")]).toEqual(["285", "256"]);
    expect(light.previousElementSibling!.classList.contains("mb-key-row")).toBe(true);
  });

  it("pushes a held key down 1.2 units in the accent colour, drawn after its row and before the next", () => {
    const svg = draw(<Keyboard {...colors} pressed={new Set(["2-1"])} />);
    const g = svg.querySelector('.mb-keyboard g[data-key="2-1"]')!;
    const [side, face] = [g.children[0]!, g.children[1]!];
    expect(face.getAttribute("fill")).toBe(colors.accent);
    expect(face.getAttribute("height")).toBe("6.2");
    expect(side.getAttribute("fill")).toBe("rgb(222,106,77)");
    const cap = keyCaps.find((k) => k.id === "2-1")!;
    expect(Number(side.getAttribute("y"))).toBeCloseTo(cap.y - cap.h / 2 + 0.35 + 1.2, 3);
    // Out of its row's shared shapes; its neighbours keep their colours.
    expect(svg.querySelector('[data-keys~="2-1"]')).toBeNull();
    expect(faceFill(svg, "2-2")).toBe(colors.keycap);
    // The next row is drawn over its lower edge.
    const row = g.parentElement!;
    expect(row.lastElementChild).toBe(g);
    expect(Array.from(row.parentElement!.querySelectorAll(".mb-key-row")).indexOf(row)).toBe(cap.row);
  });

  it("with every key held, every key is accent-coloured", () => {
    const svg = draw(<Keyboard {...colors} pressed={new Set(keyCaps.map((k) => k.id))} />);
    expect(keyCaps.every((k) => faceFill(svg, k.id) === colors.accent)).toBe(true);
    expect(svg.querySelectorAll(".mb-key-faces")).toHaveLength(0);
  });

  it("is not redrawn while the held keys and colours stay the same, and redraws only the changed row", () => {
    const svg = draw(<Keyboard {...colors} pressed={new Set(["1-1"])} />);
    const before = svg.querySelector(".mb-keyboard")!;
    const seen: MutationRecord[] = [];
    const observer = new MutationObserver((m) => seen.push(...m));
    observer.observe(svg, { subtree: true, attributes: true, childList: true });
    draw(<Keyboard {...colors} pressed={new Set(["1-1"])} />);
    draw(<Keyboard {...colors} keycap="#fbfaf6" pressed={new Set(["1-1"])} />);
    seen.push(...observer.takeRecords());
    expect(seen).toHaveLength(0);
    expect(svg.querySelector(".mb-keyboard")).toBe(before);
    // Another key of the same row: only that row changes.
    draw(<Keyboard {...colors} pressed={new Set(["1-2"])} />);
    const changed = observer.takeRecords().map((r) => (r.target as Element).closest?.(".mb-key-row") ?? r.target);
    expect(changed.length).toBeGreaterThan(0);
    const rows = Array.from(svg.querySelectorAll(".mb-key-row"));
    expect(new Set(changed)).toEqual(new Set([rows[1]]));
    // A new colour reaches every row.
    draw(<Keyboard {...colors} keycap="#eeeeee" pressed={new Set(["1-2"])} />);
    expect(faceFill(svg, "3-1")).toBe("#eeeeee");
    observer.disconnect();
  });
});

describe("sameKeys: the keyboard redraws only for other held keys", () => {
  it.each([
    [["3-0", "1-1", "2-12"], ["1-1", "2-12", "3-0"], true],
    [[], [], true],
    [["1-1"], ["1-2"], false],
    [["1-1"], ["1-1", "1-2"], false],
    [["1-1", "1-2"], ["1-1"], false],
  ])("%j and %j: %s", (a, b, same) => {
    expect(sameKeys(new Set(a), new Set(b))).toBe(same);
  });
});

describe("Desk", () => {
  const base = { settings: colors, mouseOffset: { x: 0, y: 0 }, mouseDown: { left: false, right: false } };

  it("hands the held keys to the keyboard as they are: the same keys in any order redraw nothing", () => {
    const svg = draw(<Desk {...base} pressed={new Set(["3-0", "1-1", "2-12"])} />);
    const held = () => Array.from(svg.querySelectorAll(".mb-keyboard g[data-key]"), (g) => g.getAttribute("data-key"));
    expect(held().sort()).toEqual(["1-1", "2-12", "3-0"]);
    const observer = new MutationObserver(() => {});
    observer.observe(svg, { subtree: true, attributes: true, childList: true });
    draw(<Desk {...base} pressed={new Set(["2-12", "3-0", "1-1"])} />);
    expect(observer.takeRecords()).toHaveLength(0);
    draw(<Desk {...base} pressed={new Set()} />);
    expect(held()).toEqual([]);
    observer.disconnect();
  });

  it.each([
    [{ x: 0, y: 0 }, false, "translate(60 280) rotate(-18)"],
    [{ x: 7, y: -5 }, false, "translate(67 275) rotate(-18)"],
    [{ x: -7, y: 5 }, true, "translate(53 285.8) rotate(-18)"],
  ])("places the mouse at the anchor plus %j (button down %s)", (offset, down, transform) => {
    const svg = draw(<Desk {...base} pressed={new Set()} mouseOffset={offset} mouseDown={{ left: down, right: false }} />);
    expect(svg.querySelector(".mb-mouse")!.getAttribute("transform")).toBe(transform);
  });

  it.each([
    [0, "-10.5"],
    [1, "-9.8"],
    [3, "-8.4"],
    [10, "-8.4"],
    [-10, "-12.6"],
  ])("rolls the wheel by 0.7 per unit up to 3 (wheel %d)", (wheel, y) => {
    const svg = draw(<Desk {...base} pressed={new Set()} wheel={wheel} />);
    expect(svg.querySelector(".mb-mouse > rect")!.getAttribute("y")).toBe(y);
  });

  it("shakes the keyboard only, and not at all at 0", () => {
    let svg = draw(<Desk {...base} pressed={new Set()} shakeX={0} />);
    const shaker = () => svg.querySelector(".mb-keyboard")!.parentElement!;
    expect(shaker().getAttribute("transform")).toBeNull();
    svg = draw(<Desk {...base} pressed={new Set()} shakeX={-2.2} />);
    expect(shaker().getAttribute("transform")).toBe("translate(-2.2 0)");
    expect(svg.querySelector(".mb-mouse")!.getAttribute("transform")).toBe("translate(60 280) rotate(-18)");
  });

  it.each([
    // keyboard base -> rim round the keyboard's body and along the mouse's cable (beneath them)
    ["#2b3a55", "rgb(107,117,136)"], // the default navy would melt into a dark desktop
    ["#f4f1ea", "rgb(195,193,187)"], // a white one into a light desktop
    ["#8a93a6", null], // a mid tone shows on both
  ])("rims a keyboard base of %s in %s", (keyboardBase, rim) => {
    const svg = draw(<Desk {...base} settings={{ ...colors, keyboardBase }} pressed={new Set()} />);
    const body = svg.querySelector(".mb-keyboard-body")!;
    expect(body.getAttribute("stroke")).toBe(rim);
    expect(body.getAttribute("paint-order")).toBe("stroke");
    const cable = svg.querySelector(".mb-mouse > path")!;
    expect(cable.getAttribute("stroke")).toBe(rim ?? keyboardBase);
  });

  it("draws the mouse first, then the keyboard", () => {
    const svg = draw(<Desk {...base} pressed={new Set(["3-0"])} />);
    const desk = svg.querySelector(".mb-desk")!;
    expect(desk.children[0]!.getAttribute("class")).toBe("mb-mouse");
    expect(desk.children[1]!.querySelector(".mb-keyboard")).not.toBeNull();
  });
});
