// What every page a test or tool opens may get before it loads (a stored settings record, the
// same random numbers on every run) and how it is loaded: until its pet is drawn.
import type { BrowserContext, Locator, Page } from "playwright-core";

/** How long a page may take to draw its pet on a loaded machine. */
const DRAW_TIMEOUT_MS = 15_000;

/**
 * Stores `settings` as the saved record of every page of `context` before its first load
 * only: a reload must see what the page itself saved.
 */
export async function seedSettings(context: BrowserContext, settings: Record<string, unknown>): Promise<void> {
  await context.addInitScript((text: string) => {
    if (sessionStorage.getItem("mimble.test.seeded") === null) {
      localStorage.setItem("mimble.settings.v3", text);
      sessionStorage.setItem("mimble.test.seeded", "1");
    }
  }, JSON.stringify(settings));
}

/** Gives every page of `context` the same random numbers on every run. */
export async function seedRandom(context: BrowserContext): Promise<void> {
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
}

/** Loads `url` and waits until `drawing` shows; fails with the page's own errors when it never does. */
export async function loadUntilDrawn(page: Page, url: string, drawing: Locator, what: string): Promise<void> {
  const errors: string[] = [];
  page.on("pageerror", (error) => errors.push(String(error)));
  await page.goto(url);
  try {
    await drawing.waitFor({ state: "visible", timeout: DRAW_TIMEOUT_MS });
  } catch (error) {
    throw new Error(`${what} did not draw: ${errors.join("; ") || String(error)}`);
  }
}
