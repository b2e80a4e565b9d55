import type { Browser, BrowserContext, Locator, Page } from "playwright-core";
import { SCENE_HEIGHT, SCENE_WIDTH } from "../model/geometry";
import { installFakeHost } from "./browser-fake-host";
import { loadUntilDrawn, seedRandom, seedSettings } from "./pageSetup";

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
  /** Hosted: what the stand-in answers besides its defaults (see installFakeHost). */
  hostAnswers?: Record<string, unknown>;
  /** Scripts the test adds to every page before any of the page's own runs. */
  initScripts?: (() => void)[];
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
  if (options.hosted) await installFakeHost(context, "main", options.hostAnswers);
  for (const script of options.initScripts ?? []) await context.addInitScript(script);
  if (options.settings) await seedSettings(context, options.settings);
  const page = await context.newPage();
  if (options.clock && !options.repeatable) await page.clock.install({ time: 0 });
  if (options.clock && options.repeatable) {
    await seedRandom(context);
    // Paused from the first script on, with no installing step before it: Playwright
    // replays its clock calls in each new document and lets the wall-clock gap between two
    // calls pass as page time, which would start the page a few milliseconds late, a
    // different few on every run.
    await page.clock.pauseAt(0);
  }
  const drawing = page.locator(".scene svg.mb-drawing");
  const scene = page.locator(".scene");
  await loadUntilDrawn(page, baseUrl + (options.path ?? "/"), drawing, "pet view");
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
      return { x: box.x + (x / SCENE_WIDTH) * box.width, y: box.y + (y / SCENE_HEIGHT) * box.height };
    },
    close: () => context.close(),
  };
}
