import { describe, expect, it } from "vitest";
import { dogPalette, type DogPalette } from "./dogColors";

type Expected = Partial<Record<keyof DogPalette, unknown>>;

describe("dog palette", () => {
  it.each<[string, string, Expected]>([
    [
      "golden",
      "#e3a75a",
      {
        // Light paws from the coat's light fur although the golden has no socks.
        light: "#f7e2bd",
        paw: "#f7e2bd",
        pawEdge: "rgb(207,190,159)",
        deep: "rgb(177,130,70)",
        earLight: "rgb(213,155,89)",
        earDark: "rgb(166,113,53)",
        mouthLine: "#3b2a22",
        eyeLine: "#3b2a22",
        nose: "#2b201c",
        cheek: "#f2a08f",
        dark: false,
      },
    ],
    ["corgi", "#e7984b", { light: "#fff8ee", paw: "#fff8ee", pawEdge: "rgb(214,208,200)", deep: "rgb(180,119,59)", earLight: "rgb(234,164,97)", earDark: "rgb(185,122,60)" }],
    // No socks: the paws are the white fur itself, edged in a darker shade of it.
    ["dalmatian", "#fbfaf6", { light: "#fbfaf6", paw: "#fbfaf6", pawEdge: "rgb(211,210,207)", deep: "rgb(196,195,192)", earLight: "rgb(68,68,70)", earDark: "rgb(34,34,36)" }],
    [
      "black-lab",
      "#26211f",
      {
        // Dark fur: light shades from the fur lightened, not from the coat's light colour.
        light: "rgb(64,60,58)",
        paw: "#26211f",
        pawEdge: "rgb(94,91,89)",
        deep: "#0d0b0a",
        earLight: "rgb(52,48,47)",
        earDark: "#0e0c0b",
        mouthLine: "#6d625d",
        eyeLine: "#8a7f7a",
        eyeRing: "#3d3532",
        nose: "#0f0c0b",
        cheek: "#5d3b3b",
        dark: true,
      },
    ],
  ])("%s with fur %s", (coatId, fur, expected) => {
    const p = dogPalette({ coatId, fur, eye: "#123456" });
    expect(p.coat.id).toBe(coatId);
    expect(p.iris).toBe("#123456");
    expect(p).toMatchObject(expected);
  });

  it("another animal's coat id falls back to the golden's markings with the colours handed in", () => {
    const p = dogPalette({ coatId: "calico", fur: "#8a93a6", eye: "#4cb39a" });
    expect(p.coat.id).toBe("golden");
    expect([p.fur, p.iris, p.light, p.paw]).toEqual(["#8a93a6", "#4cb39a", "#f7e2bd", "#f7e2bd"]);
  });
});
