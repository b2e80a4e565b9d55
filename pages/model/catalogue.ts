// The fixed list of animals: rig, idle habit and coats. Built into the program; the first
// animal (the cat) is the fallback for any id the catalogue lacks.
import { makeRig, type Rig } from "./rig";

export type AnimalId = "cat" | "dog" | "bunny";
/** Every idle habit an animal may have: the cat grooms, the dog pants, the bunny hops. */
const HABITS = ["groom", "pant", "hop"] as const;
export type Habit = (typeof HABITS)[number];

export function isHabit(value: unknown): value is Habit {
  return (HABITS as readonly unknown[]).includes(value);
}

export type CatSpot = "headL" | "headR" | "bodyL" | "back" | "tail";

export interface CatPatch {
  spot: CatSpot;
  color: string;
}

interface CoatBase {
  id: string;
  name: string;
  fur: string;
  eye: string;
}

export interface CatCoat extends CoatBase {
  white: "socks" | "none";
  whiteColor?: string;
  pupil?: "slit";
  patches: readonly CatPatch[];
}

export interface DogCoat extends CoatBase {
  light: string;
  ear: string;
  earStyle: "floppy" | "perky";
  collar: string;
  feather: boolean;
  blaze: boolean;
  socks: boolean;
  spots?: string;
}

export interface BunnyCoat extends CoatBase {
  light: string;
  inner: string;
  nose: string;
  lop: boolean;
  dutch?: string;
}

export type Coat = CatCoat | DogCoat | BunnyCoat;

export interface Animal {
  id: AnimalId;
  name: string;
  rig: Rig;
  coats: readonly Coat[];
  defaultCoat: string;
  habit: Habit;
}

export const catCoats: readonly CatCoat[] = [
  { id: "black", name: "Midnight", fur: "#111111", eye: "#f08a3c", white: "socks", whiteColor: "#f7f4ee", pupil: "slit", patches: [] },
  { id: "white", name: "Snowdrop", fur: "#f7f5f0", eye: "#4cb39a", white: "none", patches: [] },
  { id: "blue-gray", name: "Smoke", fur: "#8a93a6", eye: "#9ad15a", white: "none", patches: [] },
  {
    id: "calico",
    name: "Patchwork",
    fur: "#f7f4ee",
    eye: "#c8a01e",
    white: "none",
    patches: [
      { spot: "headL", color: "#e2883a" },
      { spot: "headR", color: "#232323" },
      { spot: "bodyL", color: "#e2883a" },
      { spot: "back", color: "#232323" },
      { spot: "tail", color: "#232323" },
    ],
  },
];

const dog = (c: Partial<DogCoat> & CoatBase & Pick<DogCoat, "light" | "ear" | "earStyle" | "collar">): DogCoat => ({
  feather: false,
  blaze: false,
  socks: false,
  ...c,
});

export const dogCoats: readonly DogCoat[] = [
  dog({ id: "golden", name: "Golden", fur: "#e3a75a", eye: "#4a2c17", light: "#f7e2bd", ear: "#cf8d42", earStyle: "floppy", collar: "#3f7fe0", feather: true }),
  dog({ id: "corgi", name: "Corgi", fur: "#e7984b", eye: "#3a2314", light: "#fff8ee", ear: "#e7984b", earStyle: "perky", collar: "#e2555b", blaze: true, socks: true }),
  dog({ id: "dalmatian", name: "Dalmatian", fur: "#fbfaf6", eye: "#3a2314", light: "#fbfaf6", ear: "#2b2b2d", earStyle: "floppy", collar: "#e2555b", spots: "#2b2b2d" }),
  dog({ id: "black-lab", name: "Black lab", fur: "#26211f", eye: "#b9772f", light: "#3a3330", ear: "#1d1918", earStyle: "floppy", collar: "#f2b33d" }),
];

export const bunnyCoats: readonly BunnyCoat[] = [
  { id: "snow", name: "Snow", fur: "#fbf8f3", eye: "#3a1e22", light: "#ffffff", inner: "#f7b8c7", nose: "#f293ab", lop: false },
  { id: "cocoa", name: "Cocoa", fur: "#a87a52", eye: "#2a1a12", light: "#efdcc4", inner: "#f2b5b9", nose: "#e88f9e", lop: false },
  { id: "lop", name: "Lop", fur: "#e9c99e", eye: "#2f1d14", light: "#fbf0df", inner: "#f3b9b5", nose: "#e9909e", lop: true },
  { id: "dutch", name: "Dutch", fur: "#fdfbf7", eye: "#2a1a12", light: "#ffffff", inner: "#f2b5b9", nose: "#ee93a6", lop: false, dutch: "#3b3132" },
];

export const animals: readonly Animal[] = [
  {
    id: "cat",
    name: "Cat",
    habit: "groom",
    defaultCoat: "black",
    // Stated in scene units: the eyes (149, 74), (191, 74) and the head circle (170, 72) r 50
    // of the cat's own space where its 0.87 scale about the seat puts them. The scale itself
    // is the cat's (cat/catSpace.ts); the engine needs only where they land.
    rig: makeRig([{ x: 151.73, y: 96.88 }, { x: 188.27, y: 96.88 }], { x: 170, y: 95.14, r: 43.5 }),
    coats: catCoats,
  },
  {
    id: "dog",
    name: "Dog",
    habit: "pant",
    defaultCoat: "golden",
    rig: makeRig([{ x: 152, y: 74 }, { x: 188, y: 74 }], { x: 170, y: 76, r: 50 }),
    coats: dogCoats,
  },
  {
    id: "bunny",
    name: "Bunny",
    habit: "hop",
    defaultCoat: "snow",
    rig: makeRig([{ x: 152, y: 92 }, { x: 188, y: 92 }], { x: 170, y: 92, r: 44 }),
    coats: bunnyCoats,
  },
];

export function animalById(id: string): Animal {
  return animals.find((a) => a.id === id) ?? animals[0]!;
}

export function coatFor(animalId: string, coatId: string): Coat {
  const animal = animalById(animalId);
  return animal.coats.find((c) => c.id === coatId) ?? animal.coats.find((c) => c.id === animal.defaultCoat)!;
}

/** The cat's own coat record for a coat id, falling back to its default (`black`). */
export function catCoatFor(coatId: string): CatCoat {
  return catCoats.find((c) => c.id === coatId) ?? catCoats[0]!;
}

export function dogCoatFor(coatId: string): DogCoat {
  return dogCoats.find((c) => c.id === coatId) ?? dogCoats[0]!;
}

export function bunnyCoatFor(coatId: string): BunnyCoat {
  return bunnyCoats.find((c) => c.id === coatId) ?? bunnyCoats[0]!;
}
