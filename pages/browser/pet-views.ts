import type { Browser } from "playwright-core";
import { afterAll, beforeAll, inject } from "vitest";
import { launchChromium } from "../testing/chromium";
import { openPetView, type PetPage, type PetPageOptions } from "../testing/pet-page";

/**
 * One Chromium for the test file that calls this, closed after its tests; returns how to open
 * a fresh pet view (its own storage partition) in it.
 */
export function petViews(): (options?: PetPageOptions) => Promise<PetPage> {
  let browser: Browser | undefined;
  const base = inject("pagesUrl");
  beforeAll(async () => {
    browser = await launchChromium();
  });
  afterAll(async () => {
    await browser?.close();
  });
  return (options) => {
    if (!browser) throw new Error("the browser is not running");
    return openPetView(browser, base, options);
  };
}
