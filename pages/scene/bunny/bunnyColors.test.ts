import { describe, expect, it } from "vitest";
import { bunnyPalette } from "./bunnyColors";

describe("bunny palette", () => {
  it.each([
    // coat, fur -> ear, tail, whisker, eye line, edge shade, muzzle opacity, sheen opacity
    ["snow", "#fbf8f3", "#fbf8f3", "#ffffff", "#b9aea6", "rgb(113,112,109)", "rgb(221,218,214)", 0.9, 0.3],
    // Mid-tone fur: whiskers a light shade of the fur, a stronger edge shade.
    ["cocoa", "#a87a52", "#a87a52", "#efdcc4", "rgb(212,189,169)", "rgb(76,55,37)", "rgb(138,100,67)", 0.9, 0.3],
    ["lop", "#e9c99e", "#e9c99e", "#fbf0df", "#b9aea6", "rgb(105,90,71)", "rgb(205,177,139)", 0.9, 0.3],
    // The Dutch pattern darkens ears and tail, lightens the eye lines and drops the muzzle patch.
    ["dutch", "#fdfbf7", "#3b3132", "#3b3132", "#b9aea6", "#d8cfcf", "rgb(223,221,217)", 0, 0.3],
    // Another animal's coat id draws Snow's markings with the fur handed in; dim fur, faint sheen.
    ["golden", "#26211f", "#26211f", "#ffffff", "rgb(147,144,143)", "rgb(17,15,14)", "rgb(31,27,25)", 0.9, 0.06],
  ])("%s with fur %s", (coatId, fur, ear, tail, whisker, eyeLine, edge, muzzle, highlight) => {
    const p = bunnyPalette({ coatId, fur, eye: "#123456" });
    expect([p.ear, p.tail, p.whisker, p.eyeLine, p.edge, p.muzzle, p.highlight]).toEqual([
      ear,
      tail,
      whisker,
      eyeLine,
      edge,
      muzzle,
      highlight,
    ]);
    expect(p.iris).toBe("#123456");
  });

  it("rims the fur that would melt into a desktop, and only that", () => {
    const rims = (coatId: string, fur: string) => bunnyPalette({ coatId, fur, eye: "#000000" }).rims;
    // Near-white fur gets a darker rim; Cocoa's mid-tone fur none, but its cream tail one.
    expect(rims("snow", "#fbf8f3").fur).toBe("rgb(201,198,194)");
    expect(rims("cocoa", "#a87a52")).toMatchObject({ fur: undefined, ear: undefined, tail: "rgb(191,176,157)" });
    // The Dutch pattern's near-black gets a lighter rim of its own, on ears, tail and patches.
    const dutch = rims("dutch", "#fdfbf7");
    expect([dutch.ear, dutch.tail, dutch.dutch]).toEqual(["rgb(118,111,112)", "rgb(118,111,112)", "rgb(118,111,112)"]);
  });
});
