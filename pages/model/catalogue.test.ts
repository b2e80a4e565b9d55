import { describe, expect, it } from "vitest";
import { animalById, animals, catCoatFor, coatFor } from "./catalogue";

describe("animals", () => {
  it("lists cat, dog and bunny in order with their habits and default coats", () => {
    expect(animals.map((a) => [a.id, a.name, a.habit, a.defaultCoat])).toEqual([
      ["cat", "Cat", "groom", "black"],
      ["dog", "Dog", "pant", "golden"],
      ["bunny", "Bunny", "hop", "snow"],
    ]);
  });

  it.each([
    ["cat", [151.73, 96.88], [188.27, 96.88], [170, 95.14, 43.5]],
    ["dog", [152, 74], [188, 74], [170, 76, 50]],
    ["bunny", [152, 92], [188, 92], [170, 92, 44]],
  ] as const)("%s rig in scene units", (id, [lx, ly], [rx, ry], [hx, hy, r]) => {
    const rig = animalById(id).rig;
    expect(rig.leftShoulder).toEqual({ x: 151, y: 196 });
    expect(rig.rightShoulder).toEqual({ x: 189, y: 196 });
    expect(rig.eyes[0].x).toBeCloseTo(lx, 9);
    expect(rig.eyes[0].y).toBeCloseTo(ly, 9);
    expect(rig.eyes[1].x).toBeCloseTo(rx, 9);
    expect(rig.eyes[1].y).toBeCloseTo(ry, 9);
    expect(rig.head.x).toBeCloseTo(hx, 9);
    expect(rig.head.y).toBeCloseTo(hy, 9);
    expect(rig.head.r).toBeCloseTo(r, 9);
  });

  it("each animal has four coats with unique ids, its default among them", () => {
    for (const a of animals) {
      expect(a.coats).toHaveLength(4);
      expect(new Set(a.coats.map((c) => c.id)).size).toBe(4);
      expect(a.coats.some((c) => c.id === a.defaultCoat)).toBe(true);
      for (const c of a.coats) {
        expect(c.fur).toMatch(/^#[0-9a-f]{6}$/);
        expect(c.eye).toMatch(/^#[0-9a-f]{6}$/);
      }
    }
  });

  it.each([
    ["cat", ["black", "white", "blue-gray", "calico"], ["Midnight", "Snowdrop", "Smoke", "Patchwork"]],
    ["dog", ["golden", "corgi", "dalmatian", "black-lab"], ["Golden", "Corgi", "Dalmatian", "Black lab"]],
    ["bunny", ["snow", "cocoa", "lop", "dutch"], ["Snow", "Cocoa", "Lop", "Dutch"]],
  ])("%s coats in display order", (id, ids, names) => {
    const coats = animalById(id).coats;
    expect(coats.map((c) => c.id)).toEqual(ids);
    expect(coats.map((c) => c.name)).toEqual(names);
  });
});

describe("animalById", () => {
  it.each([
    ["cat", "cat"],
    ["dog", "dog"],
    ["bunny", "bunny"],
    ["hamster", "cat"],
    ["", "cat"],
    ["Dog", "cat"],
  ])("%j -> %s", (id, expected) => {
    expect(animalById(id).id).toBe(expected);
  });
});

describe("coatFor", () => {
  it.each([
    ["cat", "calico", "Patchwork", "#f7f4ee"],
    ["cat", "nope", "Midnight", "#111111"],
    ["dog", "calico", "Golden", "#e3a75a"],
    ["dog", "black-lab", "Black lab", "#26211f"],
    ["bunny", "dutch", "Dutch", "#fdfbf7"],
    ["bunny", "", "Snow", "#fbf8f3"],
    ["hamster", "calico", "Patchwork", "#f7f4ee"],
    ["hamster", "golden", "Midnight", "#111111"],
  ])("(%s, %s) -> %s", (animal, coat, name, fur) => {
    const c = coatFor(animal, coat);
    expect(c.name).toBe(name);
    expect(c.fur).toBe(fur);
  });

  it("the cat's own lookup falls back to Midnight for another animal's coat", () => {
    expect(catCoatFor("golden").id).toBe("black");
    expect(catCoatFor("calico").patches.map((p) => p.spot)).toEqual(["headL", "headR", "bodyL", "back", "tail"]);
  });

  it("the Midnight coat has white socks and slit pupils", () => {
    expect(catCoatFor("black")).toMatchObject({ white: "socks", whiteColor: "#f7f4ee", pupil: "slit", eye: "#f08a3c" });
    expect(catCoatFor("white").pupil).toBeUndefined();
  });
});
