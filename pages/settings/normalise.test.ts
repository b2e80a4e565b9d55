import { describe, expect, it } from "vitest";
import { normaliseSettings } from "./normalise";
import { DEFAULT_SETTINGS, defaultSettings, type Settings } from "./record";

const desk = {
  keyboardFrame: "#a9dcc6",
  keyboardBase: "#2b3a55",
  keycap: "#fbfaf6",
  accent: "#ff7a59",
  mouse: "#fbfaf6",
};

describe("normaliseSettings", () => {
  it.each([
    { animal: "cat", coatId: "white", expected: ["cat", "white", "#f7f5f0", "#4cb39a"] },
    { animal: "cat", coatId: "golden", expected: ["cat", "black", "#111111", "#f08a3c"] },
    { animal: "dog", coatId: "black", expected: ["dog", "golden", "#e3a75a", "#4a2c17"] },
    { animal: "dog", coatId: "black-lab", expected: ["dog", "black-lab", "#26211f", "#b9772f"] },
    { animal: "bunny", coatId: "", expected: ["bunny", "snow", "#fbf8f3", "#3a1e22"] },
    { animal: "bunny", coatId: "dutch", expected: ["bunny", "dutch", "#fdfbf7", "#2a1a12"] },
    { animal: "", coatId: "calico", expected: ["cat", "calico", "#f7f4ee", "#c8a01e"] },
    { animal: "Dog", coatId: "golden", expected: ["cat", "black", "#111111", "#f08a3c"] },
    { animal: "constructor", coatId: "toString", expected: ["cat", "black", "#111111", "#f08a3c"] },
    { animal: 7 as unknown as string, coatId: {} as unknown as string, expected: ["cat", "black", "#111111", "#f08a3c"] },
  ])("$animal / $coatId", ({ animal, coatId, expected }) => {
    const input: Settings = { ...defaultSettings(), animal, coatId, fur: "#010203", eye: "#010203" };
    const out = normaliseSettings(input);
    expect([out.animal, out.coatId, out.fur, out.eye]).toEqual(expected);
  });

  it("resets the desk colours and copies every other member unchanged", () => {
    const input = {
      ...defaultSettings(),
      animal: "dog",
      coatId: "corgi",
      keyboardFrame: "#000001",
      keyboardBase: "#000002",
      keycap: "#000003",
      accent: "#000004",
      mouse: "#000005",
      scale: 3,
      opacity: 0.3,
      sleepAfterSec: 300,
      showKeycaps: false,
      locked: true,
      theme: "dark",
    };
    const frozen = structuredClone(input);
    expect(normaliseSettings(input)).toEqual({
      ...input,
      ...desk,
      fur: "#e7984b",
      eye: "#3a2314",
    });
    expect(input).toEqual(frozen);
  });

  it("leaves the defaults as they are", () => {
    expect(normaliseSettings(defaultSettings())).toEqual(DEFAULT_SETTINGS);
  });
});
