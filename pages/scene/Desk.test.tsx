// @vitest-environment happy-dom
import { render } from "preact";
import { afterEach, describe, expect, it } from "vitest";
import { Desk, pressedKey, type DeskColors } from "./Desk";
import { keyCaps } from "./keyboard";
import { Keyboard } from "./Keyboard";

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
  render(null, host);
});

const keyFaces = (svg: Element) => Array.from(svg.querySelectorAll(".mb-keyboard > g")).map((g) => g.children[1]!);

describe("Keyboard", () => {
  it("draws all 52 keys up, in their tone colours, with the indicator on top", () => {
    const svg = draw(<Keyboard {...colors} pressed="" />);
    const faces = keyFaces(svg);
    expect(faces).toHaveLength(52);
    // Each key's group is named by its id, in table order.
    expect(Array.from(svg.querySelectorAll(".mb-keyboard > g")).map((g) => g.getAttribute("data-key"))).toEqual(
      keyCaps.map((k) => k.id),
    );
    expect(faces.map((f) => f.getAttribute("fill"))).toEqual(
      keyCaps.map((k) => ({ white: colors.keycap, grey: colors.keyboardFrame, orange: colors.accent })[k.tone]),
    );
    expect(faces.every((f) => f.getAttribute("height") === "5.4")).toBe(true);
    const body = svg.querySelector(".mb-keyboard > path")!;
    expect(body.getAttribute("fill")).toBe(colors.keyboardBase);
    expect(svg.querySelector(".mb-keyboard > circle")!.getAttribute("cx")).toBe("285");
    expect(svg.querySelector(".mb-keyboard > circle")!.getAttribute("cy")).toBe("256");
  });

  it("pushes a held key down 1.2 units and paints it in the accent colour", () => {
    const svg = draw(<Keyboard {...colors} pressed="2-1" />);
    const g = svg.querySelector('.mb-keyboard > g[data-key="2-1"]')!;
    const [side, face] = [g.children[0]!, g.children[1]!];
    expect(face.getAttribute("fill")).toBe(colors.accent);
    expect(face.getAttribute("height")).toBe("6.2");
    expect(side.getAttribute("fill")).toBe("rgb(222,106,77)");
    const cap = keyCaps.find((k) => k.id === "2-1")!;
    expect(Number(side.getAttribute("y"))).toBeCloseTo(cap.y - cap.h / 2 + 0.35 + 1.2, 3);
  });

  it("with every key held, every key is accent-coloured", () => {
    const svg = draw(<Keyboard {...colors} pressed={pressedKey(keyCaps.map((k) => k.id))} />);
    expect(keyFaces(svg).every((f) => f.getAttribute("fill") === colors.accent)).toBe(true);
  });

  it("is not redrawn while the held keys and colours stay the same", () => {
    const svg = draw(<Keyboard {...colors} pressed="1-1" />);
    const before = svg.querySelector(".mb-keyboard")!;
    const seen: MutationRecord[] = [];
    const observer = new MutationObserver((m) => seen.push(...m));
    observer.observe(svg, { subtree: true, attributes: true, childList: true });
    draw(<Keyboard {...colors} pressed="1-1" />);
    draw(<Keyboard {...colors} keycap="#fbfaf6" pressed={"1-1"} />);
    seen.push(...observer.takeRecords());
    expect(seen).toHaveLength(0);
    expect(svg.querySelector(".mb-keyboard")).toBe(before);
    draw(<Keyboard {...colors} pressed="1-2" />);
    expect(observer.takeRecords().length).toBeGreaterThan(0);
    observer.disconnect();
  });
});

describe("Desk", () => {
  const base = { settings: colors, mouseOffset: { x: 0, y: 0 }, mouseDown: { left: false, right: false } };

  it("hands the held keys to the keyboard sorted and joined", () => {
    expect(pressedKey(new Set(["3-0", "1-1", "2-12"]))).toBe("1-1|2-12|3-0");
    expect(pressedKey([])).toBe("");
  });

  it.each([
    [{ x: 0, y: 0 }, false, "translate(60 280) rotate(-18)"],
    [{ x: 7, y: -5 }, false, "translate(67 275) rotate(-18)"],
    [{ x: -7, y: 5 }, true, "translate(53 285.8) rotate(-18)"],
  ])("places the mouse at the anchor plus %j (button down %s)", (offset, down, transform) => {
    const svg = draw(<Desk {...base} pressed={[]} mouseOffset={offset} mouseDown={{ left: down, right: false }} />);
    expect(svg.querySelector(".mb-mouse")!.getAttribute("transform")).toBe(transform);
  });

  it.each([
    [0, "-10.5"],
    [1, "-9.8"],
    [3, "-8.4"],
    [10, "-8.4"],
    [-10, "-12.6"],
  ])("rolls the wheel by 0.7 per unit up to 3 (wheel %d)", (wheel, y) => {
    const svg = draw(<Desk {...base} pressed={[]} wheel={wheel} />);
    expect(svg.querySelector(".mb-mouse > rect")!.getAttribute("y")).toBe(y);
  });

  it("shakes the keyboard only, and not at all at 0", () => {
    let svg = draw(<Desk {...base} pressed={[]} shakeX={0} />);
    const shaker = () => svg.querySelector(".mb-keyboard")!.parentElement!;
    expect(shaker().getAttribute("transform")).toBeNull();
    svg = draw(<Desk {...base} pressed={[]} shakeX={-2.2} />);
    expect(shaker().getAttribute("transform")).toBe("translate(-2.2 0)");
    expect(svg.querySelector(".mb-mouse")!.getAttribute("transform")).toBe("translate(60 280) rotate(-18)");
  });

  it("draws the mouse first, then the keyboard", () => {
    const svg = draw(<Desk {...base} pressed={new Set(["3-0"])} />);
    const desk = svg.querySelector(".mb-desk")!;
    expect(desk.children[0]!.getAttribute("class")).toBe("mb-mouse");
    expect(desk.children[1]!.querySelector(".mb-keyboard")).not.toBeNull();
  });
});
