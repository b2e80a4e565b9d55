import { createServer } from "node:http";
import type { Browser, Page } from "playwright-core";
import { afterAll, beforeAll, describe, expect, inject, it } from "vitest";
import { animalById, coatFor } from "../model/catalogue";
import { keyForCode } from "../model/keyboard";
import { launchChromium } from "../testing/chromium";
import { SCENE_HEIGHT, SCENE_WIDTH } from "../model/geometry";
import { openPetView, type PetPageOptions } from "../testing/pet-page";
import { freePort } from "../testing/serve";

const ACCENT = "#ff7a59";
const EMBED = "/?view=embed";

const base = inject("pagesUrl");
let browser: Browser | undefined;
beforeAll(async () => {
  browser = await launchChromium();
});
afterAll(async () => {
  await browser?.close();
});

function openPage(options: PetPageOptions) {
  if (!browser) throw new Error("the browser is not running");
  return openPetView(browser, base, options);
}

/** Posts a message to the page from the page itself, so from its own origin. */
function post(page: Page, message: object): Promise<void> {
  return page.evaluate((m) => window.postMessage(m, location.origin), message);
}

/** The pet's figure groups (behind and in front of the desk): their classes. */
function petClasses(page: Page): Promise<string[]> {
  return page.locator(".scene .mb-pet").evaluateAll((els) => els.map((e) => e.getAttribute("class") ?? ""));
}

/** The face fill of drawn key `id`: the accent colour while the key is held. */
function keyFaceFill(page: Page, id: string): Promise<string | null> {
  return page.evaluate((key) => {
    const face =
      document.querySelector(`.scene .mb-keyboard g[data-key="${key}"] > rect:last-of-type`) ??
      document.querySelector(`.scene .mb-keyboard path.mb-key-faces[data-keys~="${key}"]`);
    return face ? face.getAttribute("fill") : null;
  }, id);
}

/** A box of these whole pixels, give or take half a pixel. */
function near(x: number, y: number, width: number, height: number) {
  return {
    x: expect.closeTo(x, 0),
    y: expect.closeTo(y, 0),
    width: expect.closeTo(width, 0),
    height: expect.closeTo(height, 0),
  };
}

interface Offset {
  x: number;
  y: number;
}

/** How far each pupil sits from its eye's centre, in eye radii. */
function pupilOffsets(page: Page): Promise<Offset[]> {
  return page.evaluate(() =>
    // The pupil is the dark disc drawn right after the iris disc it moves in.
    [...document.querySelectorAll('.scene .mb-pet circle[fill="#120c09"]')].map((pupil) => {
      const iris = pupil.previousElementSibling!;
      const at = (e: Element, name: string) => Number(e.getAttribute(name));
      const r = at(iris, "r");
      return { x: (at(pupil, "cx") - at(iris, "cx")) / r, y: (at(pupil, "cy") - at(iris, "cy")) / r };
    }),
  );
}

describe("embed page in Chromium", () => {
  // Stored settings of the page's own pet, all unlike what the address asks for.
  const stored = { animal: "cat", coatId: "tabby", sleepAfterSec: 300, showKeycaps: false };

  it.each([
    ["bunny", "30", 30],
    ["dog", "abc", 15],
  ])("the %s of the address, in its default coat, naps after sleep=%s (%d s); storage is neither read nor written", async (animal, sleep, napSec) => {
    const pet = await openPage({ clock: true, path: `${EMBED}&animal=${animal}&sleep=${sleep}`, settings: stored });
    try {
      const page = pet.page;
      expect(await page.evaluate(() => document.documentElement.className)).toBe("mb-embed-page");
      const classes = await petClasses(page);
      expect(classes.length).toBeGreaterThan(0);
      for (const c of classes) expect(c.split(" ")).toContain(`mb-${animal}`);
      const coat = coatFor(animal, animalById(animal).defaultCoat);
      const fills = await page.locator(".scene .mb-pet [fill]").evaluateAll((els) => els.map((e) => e.getAttribute("fill")));
      expect(fills).toContain(coat.fur);
      expect(fills).toContain(coat.eye);

      await page.clock.runFor(200);
      await page.clock.fastForward(napSec * 1000 - 5000);
      await page.clock.runFor(500);
      expect(await pet.drawing.getAttribute("data-mood")).not.toBe("asleep");
      await page.clock.fastForward(5500);
      await page.clock.runFor(500);
      expect(await pet.drawing.getAttribute("data-mood")).toBe("asleep");

      expect(JSON.parse((await page.evaluate(() => localStorage.getItem("mimble.settings.v3")))!)).toEqual(stored);
    } finally {
      await pet.close();
    }
  });

  it("fills its frame, centred and see-through, and refits when the frame is resized", async () => {
    const pet = await openPage({ path: EMBED });
    try {
      const page = pet.page;
      // The box's place and both its sides follow a resize separately, so the whole box is
      // what is waited for: one side reaching its size says nothing about the other.
      const box = () => pet.scene.boundingBox();
      // The page opens 1000 × 900: the width is the tighter side.
      const fit = 1000 / SCENE_WIDTH;
      await expect.poll(box).toEqual(near(0, (900 - SCENE_HEIGHT * fit) / 2, 1000, SCENE_HEIGHT * fit));
      const look = await page.evaluate(() =>
        [document.documentElement, document.body, document.getElementById("root")!].map((e) => {
          const s = getComputedStyle(e);
          return [s.backgroundColor, s.overflow, s.margin];
        }),
      );
      expect(look).toEqual(Array(3).fill(["rgba(0, 0, 0, 0)", "hidden", "0px"]));

      // 724 is twice the scene's width: the pet is drawn at 2.
      await page.setViewportSize({ width: 724, height: 1000 });
      await expect.poll(box).toEqual(near(0, (1000 - 2 * SCENE_HEIGHT) / 2, 2 * SCENE_WIDTH, 2 * SCENE_HEIGHT));
    } finally {
      await pet.close();
    }
  });

  it("a key message presses the key; a demo message plays; an animal message starts a fresh pet", async () => {
    const pet = await openPage({ clock: true, path: EMBED });
    try {
      const page = pet.page;
      const key = keyForCode("KeyA").id;
      await page.clock.runFor(100);
      await post(page, { mb: "key", type: "keydown", code: "KeyA", key: "a" });
      await page.clock.runFor(50);
      expect(await keyFaceFill(page, key)).toBe(ACCENT);
      expect(await page.locator(".scene .popup-key").allTextContents()).toEqual(["A"]);

      await page.clock.runFor(800);
      await post(page, { mb: "demo", name: "boop" });
      await page.clock.runFor(50);
      expect(await pet.drawing.getAttribute("data-eyes")).toBe("squeeze");

      const cat = await page.locator(".scene .mb-pet").first().elementHandle();
      expect(await petClasses(page)).toEqual(expect.arrayContaining([expect.stringContaining("mb-cat")]));
      await post(page, { mb: "animal", animal: "dog" });
      await page.clock.runFor(50);
      const classes = await petClasses(page);
      for (const c of classes) expect(c.split(" ")).toContain("mb-dog");
      expect(await cat!.evaluate((e) => e.isConnected)).toBe(false);
      // The cat's engine went with it: the key it held down and its boop are not the dog's.
      expect(await keyFaceFill(page, key)).not.toBe(ACCENT);
      expect(await pet.drawing.getAttribute("data-eyes")).not.toBe("squeeze");
      expect(await page.locator(".scene .popup-key").count()).toBe(0);
    } finally {
      await pet.close();
    }
  });

  // Right after a move the pet looks at the cursor; once its paw has reached the drawn mouse
  // and it leans over, it watches the paw instead. So each point gets a fresh pet, looked at
  // a quarter of a second after the move.
  it.each([
    ["left", 0, 90, (eye: Offset) => eye.x < -0.2],
    ["right", SCENE_WIDTH, 90, (eye: Offset) => eye.x > 0.2],
    ["bottom", 170, SCENE_HEIGHT, (eye: Offset) => eye.y > 0.15 && Math.abs(eye.x) < 0.1],
  ])("a mouse move message to the frame's %s edge turns the pet's eyes toward it", async (_edge, x, y, looksThere) => {
    const pet = await openPage({ clock: true, path: `${EMBED}&animal=dog` });
    try {
      const page = pet.page;
      // A frame the size of the scene: a frame point is then the scene point under it, once
      // the page has refitted the scene to the frame's new size.
      await page.setViewportSize({ width: SCENE_WIDTH, height: SCENE_HEIGHT });
      await expect.poll(() => pet.scene.boundingBox()).toEqual(near(0, 0, SCENE_WIDTH, SCENE_HEIGHT));
      await page.clock.runFor(200);
      const before = await pupilOffsets(page);
      expect(before).toHaveLength(2);
      expect(before.filter(looksThere)).toEqual([]);
      await post(page, { mb: "mouse", type: "mousemove", x, y });
      await page.clock.runFor(250);
      const after = await pupilOffsets(page);
      expect(after.filter(looksThere)).toEqual(after);
      expect(after).toHaveLength(2);
    } finally {
      await pet.close();
    }
  });

  it("messages from another origin change nothing", async () => {
    if (!browser) throw new Error("the browser is not running");
    // A framing page of another origin: the same loopback address on a port of its own.
    const embedUrl = `${base}${EMBED}`;
    const holder = createServer((_request, response) => {
      response.writeHead(200, { "content-type": "text/html" });
      response.end(`<!doctype html><iframe src="${embedUrl}" width="${SCENE_WIDTH}" height="${SCENE_HEIGHT}"></iframe>`);
    });
    const port = await freePort();
    await new Promise<void>((done) => holder.listen(port, "127.0.0.1", done));
    const other = new URL(base);
    other.port = String(port);
    const context = await browser.newContext();
    try {
      const page = await context.newPage();
      await page.goto(other.href);
      const frame = page.frames().find((f) => f.url().includes("view=embed"))!;
      await frame.locator(".scene svg.mb-drawing").waitFor({ state: "visible", timeout: 15_000 });
      await frame.evaluate(() => {
        const seen: string[] = [];
        (window as unknown as { seen: string[] }).seen = seen;
        addEventListener("message", (e) => seen.push(e.origin));
      });
      const sendFromHolder = (message: object) =>
        page.evaluate((m) => document.querySelector("iframe")!.contentWindow!.postMessage(m, "*"), message);
      await sendFromHolder({ mb: "key", type: "keydown", code: "KeyA", key: "a" });
      await sendFromHolder({ mb: "animal", animal: "dog" });
      const seen = () => frame.evaluate(() => (window as unknown as { seen: string[] }).seen);
      // The page heard both, and from the framing page's origin.
      await expect.poll(seen).toEqual([other.origin, other.origin]);
      expect(await frame.locator(".scene .mb-pet.mb-cat").count()).toBeGreaterThan(0);
      expect(await frame.locator(".scene .popup-key").count()).toBe(0);
      // The same message from the page's own origin is obeyed.
      await frame.evaluate(() => window.postMessage({ mb: "animal", animal: "dog" }, location.origin));
      await expect.poll(() => frame.locator(".scene .mb-pet.mb-dog").count()).toBeGreaterThan(0);
    } finally {
      await context.close();
      await new Promise((done) => holder.close(done));
    }
  });

  it("standalone, the pet view sits on a pale green backdrop that scrolls", async () => {
    const pet = await openPage({ path: "/" });
    try {
      const page = pet.page;
      const look = await page.evaluate(() => ({
        root: document.documentElement.className,
        background: [document.documentElement, document.body].map((e) => getComputedStyle(e).backgroundColor),
        overflow: [document.documentElement, document.body, document.getElementById("root")!].map(
          (e) => getComputedStyle(e).overflow,
        ),
        scheme: getComputedStyle(document.documentElement).colorScheme,
      }));
      expect(look).toEqual({
        root: "browser-preview",
        background: ["rgb(211, 238, 225)", "rgb(211, 238, 225)"],
        overflow: ["auto", "auto", "auto"],
        scheme: "light",
      });
    } finally {
      await pet.close();
    }
  });
});
