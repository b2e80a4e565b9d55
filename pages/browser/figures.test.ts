// What a user would notice of the three animals in the real page: paws that press the keys
// they light, the dog's wag and ears, the bunny's nose, ears, coats and hops.
import type { Page } from "playwright-core";
import { describe, expect, it } from "vitest";
import { animals } from "../scene/model/catalogue";
import { keyForCode } from "../scene/model/keyboard";
import { petViews } from "./pet-views";
import type { PetPage } from "./pet-page";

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
