import type { Page } from "playwright-core";
import { describe, expect, it } from "vitest";
import { keyForCode } from "../model/keyboard";
import { petViews } from "./pet-views";
import type { PetPage } from "../testing/pet-page";

const ACCENT = "#ff7a59";
const KEYCAP = "#fbfaf6";
const CAT_HEAD = { x: 170, y: 95.14, r: 43.5 };

const openPetView = petViews();

/** What the scene last drew, as its drawing reports it. */
async function drawn(pet: PetPage, what: "eyes" | "mouth" | "mood"): Promise<string | null> {
  return pet.drawing.getAttribute(`data-${what}`);
}

/**
 * The fill of the face of the drawn key `id`: the last shape of its own group while it is held,
 * else its row's shared face shape that lists it.
 */
function keyFaceFill(page: Page, id: string): Promise<string | null> {
  return page.evaluate((key) => {
    const face =
      document.querySelector(`.scene .mb-keyboard g[data-key="${key}"] > rect:last-of-type`) ??
      document.querySelector(`.scene .mb-keyboard path.mb-key-faces[data-keys~="${key}"]`);
    return face ? face.getAttribute("fill") : null;
  }, id);
}

/** Where the head's centre is drawn now, in scene units: it leans and bobs with the body. */
function drawnHead(pet: PetPage): Promise<{ x: number; y: number }> {
  return pet.page.evaluate(({ x, y }) => {
    const head = [...document.querySelectorAll(".scene svg.mb-drawing .mb-head")].at(-1) as SVGGraphicsElement;
    // The cat's own space, where the rig's head centre lies, is scaled by 0.87 about its seat;
    // the drawing's own units are scene units.
    const p = new DOMPoint(x, 250 + (y - 250) / 0.87).matrixTransform(head.getCTM()!);
    return { x: p.x, y: p.y };
  }, CAT_HEAD);
}

async function tapAt(pet: PetPage, x: number, y: number, heldMs: number): Promise<void> {
  const p = await pet.at(x, y);
  await pet.page.mouse.move(p.x, p.y);
  await pet.page.mouse.down();
  if (heldMs > 0) await pet.page.clock.runFor(heldMs);
  await pet.page.mouse.up();
  // the next drawn frame: the pet draws at most 30 times a second
  await pet.page.clock.runFor(100);
}

describe("pet view in Chromium", () => {
  it("a key typed in the page presses its drawn key in the accent colour and floats its keycap", async () => {
    const pet = await openPetView({ clock: true });
    try {
      const page = pet.page;
      const key = keyForCode("KeyA");
      expect(key.id).toBe("2-1");
      await page.clock.runFor(100);
      expect(await keyFaceFill(page, key.id)).toBe(KEYCAP);
      await page.keyboard.down("a");
      await page.clock.runFor(50);
      expect(await keyFaceFill(page, key.id)).toBe(ACCENT);
      // Only that key: its neighbours keep their own colours.
      expect(await keyFaceFill(page, "2-2")).toBe(KEYCAP);
      expect(await keyFaceFill(page, "1-1")).toBe(KEYCAP);
      const popup = page.locator(".scene .popup.popup-key");
      expect(await popup.allTextContents()).toEqual(["A"]);
      await page.keyboard.up("a");
      await page.clock.runFor(50);
      expect(await keyFaceFill(page, key.id)).toBe(KEYCAP);
      // The keycap floats for 950 ms from the press (100 ms ago) and is gone after.
      await page.clock.runFor(800);
      expect(await popup.count()).toBe(1);
      await page.clock.runFor(100);
      expect(await popup.count()).toBe(0);
    } finally {
      await pet.close();
    }
  });

  it("a quick tap on the upper head pats: happy eyes", async () => {
    const pet = await openPetView({ clock: true });
    try {
      await pet.page.clock.runFor(200);
      expect(await drawn(pet, "eyes")).not.toBe("happy");
      await tapAt(pet, CAT_HEAD.x, CAT_HEAD.y - 25, 0);
      expect(await drawn(pet, "eyes")).toBe("happy");
      expect(await drawn(pet, "mouth")).toBe("smile");
    } finally {
      await pet.close();
    }
  });

  it("a quick tap on the lower head boops: squeezed eyes", async () => {
    const pet = await openPetView({ clock: true });
    try {
      await pet.page.clock.runFor(200);
      await tapAt(pet, CAT_HEAD.x, CAT_HEAD.y + 15, 0);
      expect(await drawn(pet, "eyes")).toBe("squeeze");
    } finally {
      await pet.close();
    }
  });

  it.each([
    ["upper", CAT_HEAD.y - 25],
    ["lower", CAT_HEAD.y + 15],
  ])("a press on the %s head held 260 ms is only a hold", async (_where, y) => {
    const pet = await openPetView({ clock: true });
    try {
      await pet.page.clock.runFor(200);
      const p = await pet.at(CAT_HEAD.x, y);
      await pet.page.mouse.move(p.x, p.y);
          await pet.page.mouse.down();
      await pet.page.clock.runFor(260);
      // While held the pet is content, which shows the press did take hold of the head.
      expect(await drawn(pet, "eyes")).toBe("content");
      await pet.page.mouse.up();
      await pet.page.clock.runFor(50);
      const eyes = await drawn(pet, "eyes");
      expect(["open", "blink"]).toContain(eyes);
    } finally {
      await pet.close();
    }
  });

  it("a press on the chest pokes: a startled open mouth", async () => {
    const pet = await openPetView({ clock: true });
    try {
      await pet.page.clock.runFor(200);
      expect(await drawn(pet, "mouth")).toBe("closed");
      await tapAt(pet, CAT_HEAD.x, 190, 0);
      expect(await drawn(pet, "mouth")).toBe("open");
      expect(await drawn(pet, "eyes")).toBe("open");
      // The startle lasts 700 ms.
      await pet.page.clock.runFor(800);
      expect(await drawn(pet, "mouth")).toBe("closed");
    } finally {
      await pet.close();
    }
  });

  it("Ctrl + wheel grows and shrinks the scene by tenths, saved, within 0.5 to 2.5", async () => {
    const pet = await openPetView({ settings: { scale: 2.45 } });
    try {
      const page = pet.page;
      const width = async () => (await pet.scene.boundingBox())?.width ?? 0;
      const stored = () =>
        page.evaluate(() => JSON.parse(localStorage.getItem("mimble.settings.v3") ?? "{}").scale as unknown);
      expect(await width()).toBeCloseTo(362 * 2.45, 1);
      const p = await pet.at(300, 40);
      await page.mouse.move(p.x, p.y);
      // A wheel without Ctrl changes nothing.
      await page.mouse.wheel(0, -100);
      await page.waitForTimeout(100);
      expect(await width()).toBeCloseTo(362 * 2.45, 1);
      await page.keyboard.down("Control");
      await page.mouse.wheel(0, -100);
      await expect.poll(width).toBeCloseTo(905, 1);
      expect(await stored()).toBe(2.5);
      await page.mouse.wheel(0, -100);
      await page.waitForTimeout(100);
      expect(await width()).toBeCloseTo(905, 1);
      expect(await stored()).toBe(2.5);
      await page.mouse.wheel(0, 100);
      await expect.poll(width).toBeCloseTo(362 * 2.4, 1);
      expect(await stored()).toBe(2.4);
      await page.keyboard.up("Control");
      // The browser's own zoom stayed out of it.
      expect(await page.evaluate(() => window.devicePixelRatio)).toBe(1);
    } finally {
      await pet.close();
    }
  });

  it("Ctrl + wheel down at 0.55 stops at 0.5", async () => {
    const pet = await openPetView({ settings: { scale: 0.55 } });
    try {
      const page = pet.page;
      const p = await pet.at(100, 100);
      await page.mouse.move(p.x, p.y);
      await page.keyboard.down("Control");
      await page.mouse.wheel(0, 100);
      await expect.poll(async () => (await pet.scene.boundingBox())?.width).toBeCloseTo(181, 1);
      await page.mouse.wheel(0, 100);
      await page.waitForTimeout(100);
      expect((await pet.scene.boundingBox())?.width).toBeCloseTo(181, 1);
      await page.keyboard.up("Control");
    } finally {
      await pet.close();
    }
  });

  it("with showKeycaps false a typed key shows no keycap popup", async () => {
    const pet = await openPetView({ clock: true, settings: { showKeycaps: false } });
    try {
      const page = pet.page;
      await page.clock.runFor(100);
      await page.keyboard.down("a");
      await page.clock.runFor(100);
      // The key itself is pressed, so the input did arrive.
      expect(await keyFaceFill(page, keyForCode("KeyA").id)).toBe(ACCENT);
      expect(await page.locator(".scene .popup-key").count()).toBe(0);
      await page.keyboard.up("a");
    } finally {
      await pet.close();
    }
  });

  it("a pet left alone falls asleep after its nap time and shows the sleep marks", async () => {
    const pet = await openPetView({ clock: true });
    try {
      const page = pet.page;
      await page.clock.runFor(200);
      await page.clock.fastForward(40_000);
      await page.clock.runFor(500);
      expect(await drawn(pet, "mood")).not.toBe("asleep");
      expect(await page.locator(".scene .zzz").count()).toBe(0);
      await page.clock.fastForward(5_500);
      await page.clock.runFor(500);
      expect(await drawn(pet, "mood")).toBe("asleep");
      expect(await drawn(pet, "eyes")).toBe("sleep");
      const marks = page.locator(".scene .zzz");
      expect(await marks.getAttribute("aria-hidden")).toBe("true");
      expect(await marks.locator("span").allTextContents()).toEqual(["z", "z", "Z"]);
      expect(await page.locator(".scene .mb-pet.is-asleep").count()).toBe(1);
      // A key wakes it and the marks go.
      await page.keyboard.press("a");
      await page.clock.runFor(100);
      expect(await drawn(pet, "mood")).not.toBe("asleep");
      expect(await page.locator(".scene .zzz").count()).toBe(0);
    } finally {
      await pet.close();
    }
  });

  it("Ctrl + Alt + H hides the pet behind a note and brings it back, across a reload", async () => {
    const pet = await openPetView();
    try {
      const page = pet.page;
      const note = page.locator(".mb-hidden-note");
      const holder = page.locator(".mb-scene-holder");
      expect(await note.count()).toBe(0);
      await page.keyboard.press("Control+Alt+KeyH");
      await expect.poll(() => note.textContent()).toBe("Pet hidden. Press Ctrl + Alt + H to bring it back.");
      expect(await holder.evaluate((e) => getComputedStyle(e).visibility)).toBe("hidden");
      expect(await holder.evaluate((e) => getComputedStyle(e).pointerEvents)).toBe("none");
      await page.reload();
      await pet.drawing.waitFor({ state: "attached" });
      await expect.poll(() => note.count()).toBe(1);
      await page.keyboard.press("Control+Alt+KeyH");
      await expect.poll(() => note.count()).toBe(0);
      expect(await holder.evaluate((e) => getComputedStyle(e).visibility)).toBe("visible");
      expect(await page.evaluate(() => localStorage.getItem("mimble.hidden"))).toBe("0");
    } finally {
      await pet.close();
    }
  });

  it("standalone, offers the dashboard link and draws at the stored opacity", async () => {
    const pet = await openPetView({ settings: { opacity: 0.3 } });
    try {
      const page = pet.page;
      const link = page.locator("a.mb-open-dash");
      expect(await link.textContent()).toBe("Open dashboard");
      expect(await link.getAttribute("href")).toBe("?view=dashboard");
      expect(await page.locator(".pet-root").evaluate((e) => getComputedStyle(e).opacity)).toBe("0.3");
    } finally {
      await pet.close();
    }
  });

  it("at scale 2 the scene is 724 × 644 and presses still land in scene units", async () => {
    const pet = await openPetView({ clock: true, settings: { scale: 2 } });
    try {
      const box = await pet.scene.boundingBox();
      expect(box?.width).toBeCloseTo(724, 1);
      expect(box?.height).toBeCloseTo(644, 1);
      await pet.page.clock.runFor(200);
      // The centre of the box is scene point (181, 161): the chest.
      await pet.page.mouse.move(box!.x + 362, box!.y + 322);
      await pet.page.mouse.down();
      await pet.page.mouse.up();
      await pet.page.clock.runFor(50);
      expect(await drawn(pet, "mouth")).toBe("open");
      await pet.page.clock.runFor(1000);
      // The pointer moved over the page: the cat leans for the drawn mouse, and its head with it.
      const head = await drawnHead(pet);
      expect(Math.abs(head.x - CAT_HEAD.x)).toBeGreaterThan(10);
      await tapAt(pet, head.x, head.y - 25, 0);
      expect(await drawn(pet, "eyes")).toBe("happy");
    } finally {
      await pet.close();
    }
  });

  it("with showKeycaps false fast typing still throws sparks", async () => {
    const pet = await openPetView({ clock: true, settings: { showKeycaps: false } });
    try {
      const page = pet.page;
      await page.clock.runFor(100);
      // Fourteen keys in about 1.1 s: the excitement passes 0.6 and every third key sparks.
      let sparks = 0;
      for (const key of "asdfjklqwertyu") {
        await page.keyboard.down(key);
        await page.clock.runFor(40);
        await page.keyboard.up(key);
        await page.clock.runFor(40);
        sparks = Math.max(sparks, await page.locator(".scene .popup-spark").count());
      }
      expect(sparks).toBeGreaterThan(0);
      expect(await page.locator(".scene .popup-spark").first().textContent()).toBe("✦");
      expect(await page.locator(".scene .popup-key").count()).toBe(0);
    } finally {
      await pet.close();
    }
  });
});
