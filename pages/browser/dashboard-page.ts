import type { Browser, BrowserContext, Locator, Page } from "playwright-core";

export interface DashboardPageOptions {
  /** The window's inner size, px (the host opens the dashboard at 980 × 700). */
  viewport?: { width: number; height: number };
  /** Members written under the current settings key before the page loads. */
  settings?: Record<string, unknown>;
  /**
   * Draw the same frames on every run: the page's random source is seeded and its clock is
   * paused before the page loads, so page time moves only by `runFor` and `fastForward`.
   */
  repeatable?: boolean;
}

export interface DashboardPage {
  context: BrowserContext;
  page: Page;
  /** The live preview's vector drawing; it carries the mood, eyes, mouth and habit it shows. */
  preview: Locator;
  close(): Promise<void>;
}

/**
 * Opens the standalone dashboard in its own browser context (an empty storage partition) and
 * waits until the preview is drawn. The page's content policy is bypassed so a test can add
 * its own script (an accessibility checker) to the page.
 */
export async function openDashboard(browser: Browser, baseUrl: string, options: DashboardPageOptions = {}): Promise<DashboardPage> {
  const context = await browser.newContext({
    viewport: options.viewport ?? { width: 980, height: 700 },
    bypassCSP: true,
  });
  if (options.settings) {
    await context.addInitScript((text: string) => {
      if (sessionStorage.getItem("mimble.test.seeded") === null) {
        localStorage.setItem("mimble.settings.v3", text);
        sessionStorage.setItem("mimble.test.seeded", "1");
      }
    }, JSON.stringify(options.settings));
  }
  if (options.repeatable) {
    await context.addInitScript(() => {
      // mulberry32: the same numbers on every run.
      let a = 0x6d696d62;
      Math.random = () => {
        a = (a + 0x6d2b79f5) | 0;
        let t = Math.imul(a ^ (a >>> 15), 1 | a);
        t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t;
        return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
      };
    });
  }
  const page = await context.newPage();
  if (options.repeatable) await page.clock.pauseAt(0);
  const errors: string[] = [];
  page.on("pageerror", (error) => errors.push(String(error)));
  await page.goto(`${baseUrl}/?view=dashboard`);
  const preview = page.locator(".mb-canvas .scene svg.mb-drawing");
  try {
    await preview.waitFor({ state: "visible", timeout: 15_000 });
  } catch (error) {
    await context.close();
    throw new Error(`the dashboard did not draw: ${errors.join("; ") || String(error)}`);
  }
  return { context, page, preview, close: () => context.close() };
}
