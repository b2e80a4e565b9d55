// @vitest-environment happy-dom
import { render } from "preact";
import { afterEach, describe, expect, it } from "vitest";
import type { Mouth } from "../../engine/pose";
import { BunnyMouth } from "./BunnyMouth";

let host: HTMLElement | undefined;
function draw(mouth: Mouth): SVGSVGElement {
  host ??= document.body.appendChild(document.createElement("div"));
  render(
    <svg>
      <BunnyMouth mouth={mouth} line="#332211" />
    </svg>,
    host,
  );
  return host.querySelector("svg")!;
}
afterEach(() => {
  if (host) render(null, host);
});

describe("bunny mouth", () => {
  it.each([
    // mouth -> tooth widths, split lip drawn, open mouth drawn
    ["closed", [], true, false],
    ["smile", ["3.6", "3.6"], true, false],
    ["open", ["3.6", "3.6"], true, false],
    ["lick", ["3.6", "3.6"], true, false],
    // A yawn shows one wide tooth block in the open mouth, and no lip.
    ["yawn", ["7.2"], false, true],
  ] as const)("%s", (mouth, teeth, lip, open) => {
    const svg = draw(mouth);
    expect(Array.from(svg.querySelectorAll("rect")).map((r) => r.getAttribute("width"))).toEqual(teeth);
    expect(svg.querySelector('path[stroke="#332211"]') !== null).toBe(lip);
    expect(svg.querySelector('ellipse[fill="#5a1f27"]') !== null).toBe(open);
  });

  it("outlines the front teeth in the line colour and draws the lip over them", () => {
    const svg = draw("smile");
    const teeth = svg.querySelector("rect")!.parentElement!;
    expect(teeth.getAttribute("stroke")).toBe("#332211");
    const lip = svg.querySelector('path[stroke="#332211"]')!;
    expect(teeth.compareDocumentPosition(lip) & Node.DOCUMENT_POSITION_FOLLOWING).toBeTruthy();
  });
});
