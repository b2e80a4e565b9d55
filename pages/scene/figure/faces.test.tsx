// @vitest-environment happy-dom
import { render } from "preact";
import { afterEach, describe, expect, it } from "vitest";
import { restPose } from "../testing/testPose";
import { Cheeks, cheekOpacity } from "./Cheeks";
import { GAZE_SHIFT } from "./placementReach";
import { RoundEye, roundEyeReach } from "./RoundEye";

let host: HTMLElement | undefined;
function draw(node: preact.ComponentChild): Element {
  host ??= document.body.appendChild(document.createElement("div"));
  render(<svg>{node}</svg>, host);
  return host.querySelector("svg")!.firstElementChild!;
}
afterEach(() => {
  if (host) render(null, host);
});

const eye = (over: Parameters<typeof restPose>[0], ring?: string) =>
  draw(<RoundEye cx={152} cy={74} r={10} pose={restPose(over)} iris="#4a2c17" lid="#e3a75a" line="#3b2a22" ring={ring} />);

describe("RoundEye", () => {
  it.each(["sleep", "content", "squeeze"] as const)("%s eyes are a closed downward curve", (eyes) => {
    const e = eye({ eyes });
    expect(e.getAttribute("d")).toBe("M142 74Q152 81 162 74");
    expect(e.getAttribute("stroke-width")).toBe("2.2");
  });

  it("a yawn closes the eye whatever its state", () => {
    expect(eye({ eyes: "open", mouth: "yawn" }).getAttribute("d")).toBe("M142 74Q152 81 162 74");
  });

  it("happy eyes are an upward arc", () => {
    const e = eye({ eyes: "happy" });
    expect(e.getAttribute("d")).toBe("M142 76Q152 64 162 76");
    expect(e.getAttribute("stroke-width")).toBe("2.6");
  });

  it("an open eye draws ring, iris, pupil following the gaze and two highlights", () => {
    const e = eye({ look: { x: 1, y: -1 }, pupil: 1.3 }, "#a0522d");
    const circles = Array.from(e.children);
    expect(circles.map((c) => c.getAttribute("r"))).toEqual(["11.8", "10", String(0.78 * 10 * 1.15), "2.8", "1.2"]);
    expect(circles[2]!.getAttribute("cx")).toBe("155.2");
    expect(circles[2]!.getAttribute("cy")).toBe("71.5");
    expect(circles[2]!.getAttribute("fill")).toBe("#120c09");
    expect(e.getAttribute("transform")).toBeNull();
  });

  it("blinks by squashing about its centre and droops its lid when sleepy or squinting", () => {
    expect(eye({ eyes: "blink" }).getAttribute("transform")).toBe("matrix(1 0 0 0.08 0 68.08)");
    for (const eyes of ["sleepy", "squint"] as const) {
      const lid = eye({ eyes }).lastElementChild!;
      // the upper half of a disc over the eye and its ring (radius 11.8), closed 1 above the centre
      expect([lid.getAttribute("d"), lid.getAttribute("fill")]).toEqual(["M139.8 73A12.2 12.2 0 0 1 164.2 73Z", "#e3a75a"]);
    }
  });
});

describe("roundEyeReach", () => {
  // What the scene takes a change of gaze or pupil to move on screen is what the eye draws.
  const pupil = (over: Parameters<typeof restPose>[0]) => {
    const p = eye(over).querySelector('[fill="#120c09"]')!;
    return { x: Number(p.getAttribute("cx")), y: Number(p.getAttribute("cy")), r: Number(p.getAttribute("r")) };
  };

  it("moves the pupil within the eye as far as the eye draws it, beside the head's own shift", () => {
    const reach = roundEyeReach(10);
    const rest = pupil({ look: { x: 0, y: 0 } });
    const looking = pupil({ look: { x: 0.5, y: -0.5 } });
    expect(looking.x - rest.x).toBeCloseTo(0.5 * (reach.lookX - GAZE_SHIFT.x), 6);
    expect(looking.y - rest.y).toBeCloseTo(-0.5 * (reach.lookY - GAZE_SHIFT.y), 6);
  });

  it("grows the pupil as far as the eye draws it", () => {
    expect(pupil({ pupil: 1.1 }).r - pupil({ pupil: 1 }).r).toBeCloseTo(0.1 * roundEyeReach(10).pupil, 6);
  });
});

describe("Cheeks", () => {
  it.each([
    [0, "open", 0.35],
    [1, "open", 0.65],
    [0, "happy", 0.6],
    [1, "happy", 0.9],
  ] as const)("excite %d with %s eyes: opacity %d", (excite, eyes, opacity) => {
    expect(cheekOpacity({ excite, eyes })).toBeCloseTo(opacity, 12);
  });

  it("draws one blush per listed x", () => {
    const g = draw(<Cheeks x={[140, 200]} y={95} color="#f4a6a6" pose={restPose({ excite: 0.5 })} />);
    expect(g.getAttribute("fill-opacity")).toBe("0.5");
    expect(Array.from(g.children).map((c) => [c.getAttribute("cx"), c.getAttribute("rx"), c.getAttribute("ry")])).toEqual([
      ["140", "8", "4.5"],
      ["200", "8", "4.5"],
    ]);
  });
});
