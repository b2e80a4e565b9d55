import type { Browser, BrowserContext, Locator, Page } from "playwright-core";
import { installFakeHost } from "./fake-host";

/** Scene space of every drawing: 362 × 322 units. */
export const SCENE_W = 362;
export const SCENE_H = 322;

export interface PetPageOptions {
  /** Members written under the current settings key before the page loads. */
  settings?: Record<string, unknown>;
  /**
   * Install Playwright's fake clock before the page loads (timers, frames, performance.now)
   * and pause it once the scene is drawn: from then on page time moves only by `runFor` and
   * `fastForward`, so a press and its release take exactly the time a test gives them.
   */
  clock?: boolean;
  /**
   * Draw the same frames on every run (with `clock`): the page's random source is seeded and
   * its clock is paused before the page loads, so the scene starts at the same page time
   * however long the load took, and every later moment is one the caller chose.
   */
  repeatable?: boolean;
  /** The page address after the base (default the bare entry). */
  path?: string;
  /** Load the page as the host's pet window (a recording stand-in for the host's object). */
  hosted?: boolean;
}

export interface PetPage {
  context: BrowserContext;
  page: Page;
  /** The vector drawing, whose box maps to scene units; it carries the mood, eyes and mouth it shows. */
  drawing: Locator;
  /** The scene's outer box, sized by the scale. */
  scene: Locator;
  /** Page coordinates of a point given in scene units. */
  at(x: number, y: number): Promise<{ x: number; y: number }>;
  close(): Promise<void>;
}

/**
 * Opens the pet view (standalone unless asked otherwise) in its own browser context (an empty storage partition), with
 * optional stored settings and an optional fake clock, and waits until the scene is drawn.
 */
export async function openPetView(browser: Browser, baseUrl: string, options: PetPageOptions = {}): Promise<PetPage> {
  const context = await browser.newContext({ viewport: { width: 1000, height: 900 } });
  if (options.hosted) await installFakeHost(context);
  if (options.settings) {
    await context.addInitScript((text: string) => {
      // Only before the first load: a reload must see what the page itself saved.
      if (sessionStorage.getItem("mimble.test.seeded") === null) {
        localStorage.setItem("mimble.settings.v3", text);
        sessionStorage.setItem("mimble.test.seeded", "1");
      }
    }, JSON.stringify(options.settings));
  }
  const page = await context.newPage();
  if (options.clock && !options.repeatable) await page.clock.install({ time: 0 });
  if (options.clock && options.repeatable) {
    await context.addInitScript(() => {
      // mulberry32: small, fast and the same everywhere; only repeatability matters here.
      let a = 0x6d696d62;
      Math.random = () => {
        a = (a + 0x6d2b79f5) | 0;
        let t = Math.imul(a ^ (a >>> 15), 1 | a);
        t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t;
        return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
      };
    });
    // Paused from the first script on, with no installing step before it: Playwright
    // replays its clock calls in each new document and lets the wall-clock gap between two
    // calls pass as page time, which would start the page a few milliseconds late, a
    // different few on every run.
    await page.clock.pauseAt(0);
  }
  const errors: string[] = [];
  page.on("pageerror", (error) => errors.push(String(error)));
  await page.goto(baseUrl + (options.path ?? "/"));
  const drawing = page.locator(".scene svg.mb-drawing");
  const scene = page.locator(".scene");
  try {
    await drawing.waitFor({ state: "visible", timeout: 15_000 });
  } catch (error) {
    throw new Error(`pet view did not draw: ${errors.join("; ") || String(error)}`);
  }
  if (options.clock && !options.repeatable) {
    // Pausing jumps ahead; a second is far more than the time a round trip can take.
    const now = await page.evaluate(() => Date.now());
    await page.clock.pauseAt(now + 1000);
  }
  return {
    context,
    page,
    drawing,
    scene,
    async at(x: number, y: number) {
      const box = await drawing.boundingBox();
      if (!box) throw new Error("the drawing has no box");
      return { x: box.x + (x / SCENE_W) * box.width, y: box.y + (y / SCENE_H) * box.height };
    },
    close: () => context.close(),
  };
}
