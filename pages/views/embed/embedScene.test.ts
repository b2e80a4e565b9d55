import { describe, expect, it } from "vitest";
import { bunnyCoats } from "../../model/catalogue";
import { fitScale } from "../../model/geometry";
import { embedSettings } from "./embedScene";

describe("embedSettings", () => {
  it("shows the animal asked for in its default coat, with the nap time asked for", () => {
    const snow = bunnyCoats.find((c) => c.id === "snow")!;
    expect(embedSettings("bunny", 30)).toMatchObject({
      animal: "bunny",
      coatId: "snow",
      fur: snow.fur,
      eye: snow.eye,
      sleepAfterSec: 30,
      showKeycaps: true,
      scale: 1,
    });
  });

  it("falls back to the cat for an animal the catalogue does not know", () => {
    expect(embedSettings("unicorn", 15)).toMatchObject({ animal: "cat", coatId: "black" });
  });
});

describe("fitScale", () => {
  it.each([
    [362, 322, 1],
    [724, 322, 1],
    [362, 1000, 1],
    [1000, 644, 2],
    [181, 322, 0.5],
  ])("a %s × %s viewport gives %s", (width, height, scale) => {
    expect(fitScale(width, height)).toBe(scale);
  });
});
