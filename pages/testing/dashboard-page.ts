import type { Browser, BrowserContext, Locator, Page } from "playwright-core";
import { installFakeHost } from "./browser-fake-host";
import { loadUntilDrawn, seedRandom, seedSettings } from "./pageSetup";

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
  /**
   * Load the page as the host's dashboard window, whose document never scrolls: a recording
   * stand-in for the host's object answers these commands besides the window queries.
   */
  host?: Record<string, unknown>;
}

export interface DashboardPage {
  context: BrowserContext;
  page: Page;
  /** The live preview's vector drawing; it carries the mood, eyes, mouth and habit it shows. */
  preview: Locator;
  close(): Promise<void>;
}

/**
 * Opens the dashboard (standalone unless a host is given) in its own browser context (an
 * empty storage partition) and waits until the preview is drawn. The page's content policy is
 * bypassed so a test can add its own script (an accessibility checker) to the page.
 */
export async function openDashboard(browser: Browser, baseUrl: string, options: DashboardPageOptions = {}): Promise<DashboardPage> {
  const context = await browser.newContext({
    viewport: options.viewport ?? { width: 980, height: 700 },
    bypassCSP: true,
  });
  if (options.host) await installFakeHost(context, "dashboard", options.host);
  if (options.settings) await seedSettings(context, options.settings);
  if (options.repeatable) await seedRandom(context);
  const page = await context.newPage();
  if (options.repeatable) await page.clock.pauseAt(0);
  const preview = page.locator(".mb-canvas .scene svg.mb-drawing");
  try {
    await loadUntilDrawn(page, `${baseUrl}/?view=dashboard`, preview, "the dashboard");
  } catch (error) {
    await context.close();
    throw error;
  }
  return { context, page, preview, close: () => context.close() };
}
