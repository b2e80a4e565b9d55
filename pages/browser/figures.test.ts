// What a user would notice of the three animals in the real page: paws that press the keys
// they light, the dog's wag and ears, the bunny's nose, ears, coats and hops.
import type { Page } from "playwright-core";
import { describe, expect, it } from "vitest";
import { animals } from "../model/catalogue";
import { keyForCode } from "../model/keyboard";
import { petViews } from "./pet-views";
import type { PetPage } from "../testing/pet-page";

const openPetView = petViews();

interface Box {
  left: number;
  top: number;
  right: number;
  bottom: number;
}

/** The on-screen box of the first element matching `selector` in the scene, or null. */
function boxOf(page: Page, selector: string): Promise<Box | null> {
  return page.evaluate((sel) => {
    const el = document.querySelector(`.scene ${sel}`);
    if (!el) return null;
    const r = el.getBoundingClientRect();
    return { left: r.left, top: r.top, right: r.right, bottom: r.bottom };
  }, selector);
}

/**
 * Where each drawn paw touches what it presses: the centre of its pad, which lies this far
 * below the middle of the paw's outline (in page pixels at scale 1).
 */
const PAD_BELOW = 1.3;
function pads(page: Page): Promise<{ x: number; y: number }[]> {
  return page.evaluate((below) =>
    [...document.querySelectorAll(".scene .mb-arms .mb-leg > g > path:first-child")].map((paw) => {
      const r = paw.getBoundingClientRect();
      return { x: (r.left + r.right) / 2, y: (r.top + r.bottom) / 2 + below };
    }),
  PAD_BELOW);
}

describe("every coat of every animal", () => {
  const coats = animals.flatMap((a) => a.coats.map((c) => [a.id, c.id] as const));

  it.each(coats)("%s / %s has a paw's pad on each key it lights", async (animal, coatId) => {
    const pet = await openPetView({ clock: true, settings: { animal, coatId } });
    try {
      const page = pet.page;
      await page.clock.runFor(2600);
      // A key on each half and one at the keyboard's top and bottom rows.
      for (const [code, key] of [["KeyD", "d"], ["KeyK", "k"], ["Num3", "3"], ["KeyN", "n"]] as const) {
        await page.keyboard.down(key);
        // a paw springs onto its key within a few frames and stays while the key is held
        await page.clock.runFor(250);
        const face = await boxOf(page, `.mb-keyboard g[data-key="${keyForCode(code).id}"] > rect:last-of-type`);
        expect(face, `${code} is lit`).not.toBeNull();
        const onKey = (await pads(page)).filter((p) => p.x >= face!.left && p.x <= face!.right && p.y >= face!.top && p.y <= face!.bottom);
        expect(onKey, `a pad on ${code}`).toHaveLength(1);
        await page.keyboard.up(key);
        await page.clock.runFor(700);
      }
    } finally {
      await pet.close();
    }
  });
});

/** The turn of the first element matching `selector`, in degrees, from its own transform. */
function turnOf(page: Page, selector: string): Promise<number> {
  return page.evaluate((sel) => {
    const el = document.querySelector(`.scene ${sel}`) as SVGGraphicsElement | null;
    const m = el?.transform.baseVal.consolidate()?.matrix;
    return m ? (Math.atan2(m.b, m.a) * 180) / Math.PI : NaN;
  }, selector);
}

/** Samples `read` on every display frame for `ms` of page time. */
async function sample<T>(pet: PetPage, ms: number, read: () => Promise<T>): Promise<T[]> {
  const seen: T[] = [];
  for (let t = 0; t < ms; t += 17) {
    await pet.page.clock.runFor(17);
    seen.push(await read());
  }
  return seen;
}

/** Turning points of a sampled swing: two per cycle. */
function reversals(values: number[]): number {
  const moves = values.slice(1).map((v, i) => Math.sign(v - values[i]!)).filter((s) => s !== 0);
  return moves.slice(1).filter((s, i) => s !== moves[i]).length;
}

/**
 * Lets page time pass until the pet performs its habit, a long nap time given: a fresh pet's
 * first comes about nine quiet seconds after it starts, and lasts 1.5 s or more.
 */
async function untilHabit(pet: PetPage): Promise<void> {
  for (let i = 0; i < 150 && (await pet.drawing.getAttribute("data-habit")) === null; i++) await pet.page.clock.runFor(100);
  expect(await pet.drawing.getAttribute("data-habit")).not.toBeNull();
}

async function tap(pet: PetPage, x: number, y: number): Promise<void> {
  const p = await pet.at(x, y);
  await pet.page.mouse.move(p.x, p.y);
  await pet.page.mouse.down();
  await pet.page.mouse.up();
  await pet.page.mouse.move(2, 2);
}

const DOG_HEAD = animals.find((a) => a.id === "dog")!.rig.head;

describe("the dog", () => {
  it.each([
    ["calm", "is-wagging", 1800, async () => {}],
    ["happy after a pat", "is-wagging-fast", 700, async (pet: PetPage) => {
      await tap(pet, DOG_HEAD.x, DOG_HEAD.y - DOG_HEAD.r * 0.6);
      await pet.page.clock.runFor(100);
      expect(await pet.drawing.getAttribute("data-eyes")).toBe("happy");
    }],
    ["busy typing", "is-wagging-fast", 700, async (pet: PetPage) => {
      for (const key of "asdfjklasdfj") {
        await pet.page.keyboard.press(key);
        await pet.page.clock.runFor(60);
      }
      expect(await pet.drawing.getAttribute("data-mood")).toBe("busy");
    }],
    ["panting", "is-wagging-fast", 700, async (pet: PetPage) => {
      await untilHabit(pet);
      expect(await pet.drawing.getAttribute("data-habit")).toBe("pant");
    }],
  ] as const)("wags %s with the class %s", async (_, wagClass, ms, setup) => {
    const pet = await openPetView({ clock: true, settings: { animal: "dog", sleepAfterSec: 120 } });
    try {
      await pet.page.clock.runFor(2600);
      await setup(pet);
      expect(await pet.page.locator(".scene .mb-wag").getAttribute("class")).toBe(`mb-wag ${wagClass}`);
      const turns = await sample(pet, ms, () => turnOf(pet.page, ".mb-wag"));
      expect(Math.max(...turns) - Math.min(...turns)).toBeGreaterThan(20);
      // a wag every 0.9 s calm, every 0.28 s fast: two turning points each
      const expected = (2 * ms) / (wagClass === "is-wagging" ? 900 : 280);
      expect(reversals(turns)).toBeGreaterThanOrEqual(Math.floor(expected) - 1);
      expect(reversals(turns)).toBeLessThanOrEqual(Math.ceil(expected) + 1);
    } finally {
      await pet.close();
    }
  });

  it("does not wag at all asleep", async () => {
    const pet = await openPetView({ clock: true, settings: { animal: "dog", sleepAfterSec: 10 } });
    try {
      await pet.page.clock.runFor(500);
      await pet.page.clock.fastForward(14_000);
      await pet.page.clock.runFor(500);
      expect(await pet.drawing.getAttribute("data-mood")).toBe("asleep");
      expect(await pet.page.locator(".scene .mb-wag").getAttribute("class")).toBe("mb-wag");
      const turns = await sample(pet, 1500, () => turnOf(pet.page, ".mb-wag"));
      expect(new Set(turns)).toEqual(new Set([0]));
    } finally {
      await pet.close();
    }
  });

  it("never turns a floppy ear past 9 degrees, whatever it is put through", async () => {
    const pet = await openPetView({ clock: true, settings: { animal: "dog", coatId: "golden" } });
    try {
      const page = pet.page;
      await page.clock.runFor(2600);
      const ears = () => Promise.all([turnOf(page, ".mb-ear-l"), turnOf(page, ".mb-ear-r")]);
      const seen: number[] = [];
      // bursts of keys bob the body hard; boops and pats swing the head
      for (let round = 0; round < 3; round++) {
        for (const key of "qwertyuiopasdfghjkl") await page.keyboard.press(key);
        seen.push(...(await sample(pet, 300, ears)).flat());
        for (let i = 0; i < 4; i++) await tap(pet, DOG_HEAD.x, DOG_HEAD.y + DOG_HEAD.r * 0.5);
        seen.push(...(await sample(pet, 300, ears)).flat());
      }
      expect(seen.every(Number.isFinite)).toBe(true);
      expect(Math.max(...seen.map(Math.abs))).toBeLessThanOrEqual(9 + 1e-3);
      expect(Math.max(...seen) - Math.min(...seen)).toBeGreaterThan(2);
    } finally {
      await pet.close();
    }
  });
});

describe("the bunny", () => {
  it("sniffs awake, holds its nose still asleep and lets its upright ears droop further out", async () => {
    const pet = await openPetView({ clock: true, settings: { animal: "bunny", coatId: "snow", sleepAfterSec: 10 } });
    try {
      const page = pet.page;
      const read = async () => ({
        nose: await page.locator(".scene .mb-nose").getAttribute("transform"),
        left: await turnOf(page, ".mb-ear-l"),
        right: await turnOf(page, ".mb-ear-r"),
      });
      // Ears twitch and flick now and then: compare their middle turns awake and asleep.
      const middle = (v: number[]) => [...v].sort((a, b) => a - b)[v.length >> 1]!;
      await page.clock.runFor(2600);
      const awake = await sample(pet, 2700, read);
      expect(new Set(awake.map((s) => s.nose)).size).toBeGreaterThan(3);

      await page.clock.fastForward(14_000);
      await page.clock.runFor(3000);
      expect(await pet.drawing.getAttribute("data-mood")).toBe("asleep");
      const asleep = await sample(pet, 3000, read);
      expect(new Set(asleep.map((s) => s.nose))).toEqual(new Set(["matrix(1 0 0 1 0 0)"]));
      // outward is counter-clockwise on the left, clockwise on the right
      const [l0, r0, l1, r1] = [awake, awake, asleep, asleep].map((v, i) => middle(v.map((s) => (i % 2 ? s.right : s.left))));
      expect(l1!).toBeLessThan(l0! - 8);
      expect(r1!).toBeGreaterThan(r0! + 8);
    } finally {
      await pet.close();
    }
  });

  it("lop: no upright ears, and the lop ears lie over the eyes and whiskers", async () => {
    const pet = await openPetView({ clock: true, settings: { animal: "bunny", coatId: "lop" } });
    try {
      const page = pet.page;
      await page.clock.runFor(500);
      expect(await page.locator(".scene .mb-upright-ears").count()).toBe(0);
      const order = await page.evaluate(() => {
        const lop = document.querySelector(".scene .mb-lop-ears")!;
        const follows = (sel: string) => !!(document.querySelector(`.scene ${sel}`)!.compareDocumentPosition(lop) & Node.DOCUMENT_POSITION_FOLLOWING);
        return [follows(".mb-whiskers"), follows(".mb-nose")];
      });
      expect(order).toEqual([true, true]);
    } finally {
      await pet.close();
    }
  });

  it.each([
    ["snow", 1],
    ["dutch", 0],
  ] as const)("%s draws %i muzzle patch", async (coatId, count) => {
    const pet = await openPetView({ clock: true, settings: { animal: "bunny", coatId } });
    try {
      await pet.page.clock.runFor(500);
      expect(await pet.page.locator(".scene .mb-muzzle").count()).toBe(count);
    } finally {
      await pet.close();
    }
  });

  it("is lifted off its seat by a hop and comes down again", async () => {
    const pet = await openPetView({ clock: true, settings: { animal: "bunny", sleepAfterSec: 120 } });
    try {
      const page = pet.page;
      const bottom = async () => (await boxOf(page, ".mb-pet .mb-breathe"))!.bottom;
      await page.clock.runFor(500);
      const seated = await bottom();
      await untilHabit(pet);
      expect(await pet.drawing.getAttribute("data-habit")).toBe("hop");
      const during = await sample(pet, 1500, bottom);
      // one hop 9 units high, one 6 high
      expect(seated - Math.min(...during)).toBeGreaterThan(7);
      await page.clock.runFor(1000);
      expect(Math.abs((await bottom()) - seated)).toBeLessThan(1);
    } finally {
      await pet.close();
    }
  });
});

describe("switching animals while the pet runs", () => {
  it("draws the new animal alone, its motions running, without a reload", async () => {
    const pet = await openPetView({ clock: true, settings: { animal: "cat" } });
    try {
      const page = pet.page;
      await page.clock.runFor(1000);
      await page.evaluate(() => ((window as unknown as { __mbLoaded: boolean }).__mbLoaded = true));
      const switchTo = (animal: string, coatId: string) =>
        page.evaluate(
          ([a, c]) => {
            const s = JSON.parse(localStorage.getItem("mimble.settings.v3") ?? "{}");
            window.dispatchEvent(new CustomEvent("settings-changed", { detail: { ...s, animal: a, coatId: c } }));
          },
          [animal, coatId],
        );
      for (const [animal, coatId] of [["dog", "corgi"], ["bunny", "dutch"], ["cat", "calico"], ["dog", "golden"]] as const) {
        await switchTo(animal, coatId);
        await page.clock.runFor(200);
        expect(await page.locator(".scene .mb-pet").getAttribute("class")).toContain(`mb-${animal}`);
      }
      expect(await page.locator(".scene .mb-pet").count()).toBe(1);
      expect(await page.locator(".scene .mb-arms").count()).toBe(1);
      // nothing of the cat's is left running: no animation and no morph element of its tail
      expect(await page.evaluate(() => document.getAnimations().length)).toBe(0);
      expect(await page.locator(".scene animate").count()).toBe(0);
      const wags = await sample(pet, 1000, () => turnOf(page, ".mb-wag"));
      expect(Math.max(...wags) - Math.min(...wags)).toBeGreaterThan(20);
      expect(await page.evaluate(() => (window as unknown as { __mbLoaded?: boolean }).__mbLoaded)).toBe(true);
    } finally {
      await pet.close();
    }
  });
});
