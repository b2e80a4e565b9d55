import { describe, expect, it } from "vitest";
import { petViews } from "./pet-views";

const openPetView = petViews();

/** Every sleep mark's box relative to the scene's, with its opacity, as Chromium lays it out. */
interface MarkBox {
  opacity: number;
  left: number;
  top: number;
  right: number;
  bottom: number;
}

describe("sleep marks in Chromium", () => {
  it.each([1, 1.5])("stay inside the pet window at scale %d while they can be seen, through a whole cycle", async (scale) => {
    const pet = await openPetView({ clock: true, settings: { sleepAfterSec: 10, scale } });
    try {
      const page = pet.page;
      await page.clock.runFor(200);
      await page.clock.fastForward(10_500);
      await page.clock.runFor(500);
      expect(await pet.drawing.getAttribute("data-mood")).toBe("asleep");
      const scene = (await pet.scene.boundingBox())!;
      // The window is exactly the scene.
      expect([scene.width, scene.height]).toEqual([362 * scale, 322 * scale]);
      let seen = 0;
      let highest = Infinity;
      // Three letters 1.2 s apart, each on a 3.6 s cycle: 6 s covers every letter's whole cycle.
      for (let t = 0; t < 6000; t += 100) {
        const boxes: MarkBox[] = await page.evaluate(() => {
          const frame = document.querySelector(".scene")!.getBoundingClientRect();
          return [...document.querySelectorAll<HTMLElement>(".scene .zzz > span")].map((el) => {
            const r = el.getBoundingClientRect();
            return {
              opacity: Number(getComputedStyle(el).opacity),
              left: r.left - frame.left,
              top: r.top - frame.top,
              right: r.right - frame.left,
              bottom: r.bottom - frame.top,
            };
          });
        });
        expect(boxes).toHaveLength(3);
        for (const b of boxes.filter((m) => m.opacity > 0)) {
          seen++;
          highest = Math.min(highest, b.top);
          expect(b.top, `a mark at ${t} ms`).toBeGreaterThanOrEqual(0);
          expect(b.left).toBeGreaterThanOrEqual(0);
          expect(b.right).toBeLessThanOrEqual(scene.width);
          expect(b.bottom).toBeLessThanOrEqual(scene.height);
        }
        await page.clock.runFor(100);
      }
      expect(seen).toBeGreaterThan(60);
      // They rise to near the window's top edge, not just stay low.
      expect(highest).toBeLessThan(20 * scale);
    } finally {
      await pet.close();
    }
  });
});
