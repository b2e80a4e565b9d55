// How long a page takes in Chromium from navigation to the first frame that shows its pet:
// the dashboard (its live preview) beside the pet view, loaded in turns in the same run.
// Prints "dashboard_first_render_ms" and "pet_first_render_ms" (medians) on standard output.
import type { Browser } from "playwright-core";
import { launchChromium } from "../testing/chromium";
import { buildAndServePages } from "../testing/serve";
import { quantile } from "./frameTrace";

const LOADS = 7;

const PAGES = [
  ["pet", "/"],
  ["dashboard", "/?view=dashboard"],
] as const;

/** Milliseconds from navigation to the first frame painted after the scene's drawing appeared. */
async function firstRenderMs(browser: Browser, url: string): Promise<number> {
  const context = await browser.newContext({ viewport: { width: 980, height: 700 } });
  try {
    await context.addInitScript(() => {
      const w = window as unknown as { __mbFirstFrame?: number };
      const seen = () => {
        if (!document.querySelector(".scene svg.mb-drawing")) return false;
        requestAnimationFrame(() => (w.__mbFirstFrame = performance.now()));
        return true;
      };
      const observer = new MutationObserver(() => {
        if (seen()) observer.disconnect();
      });
      observer.observe(document, { childList: true, subtree: true });
    });
    const page = await context.newPage();
    await page.goto(url);
    const handle = await page.waitForFunction(() => (window as unknown as { __mbFirstFrame?: number }).__mbFirstFrame, null, {
      timeout: 15_000,
    });
    return (await handle.jsonValue()) as number;
  } finally {
    await context.close();
  }
}

export async function main(): Promise<void> {
  const server = await buildAndServePages();
  const browser = await launchChromium();
  try {
    const times = new Map<string, number[]>(PAGES.map(([name]) => [name, []]));
    // One load of each to warm the server and the browser's caches alike, then turns.
    for (const [, path] of PAGES) await firstRenderMs(browser, server.url + path);
    for (let i = 0; i < LOADS; i++) {
      for (const [name, path] of PAGES) times.get(name)!.push(await firstRenderMs(browser, server.url + path));
    }
    for (const [name, v] of times) process.stderr.write(`first render: ${name} ${v.map((t) => t.toFixed(0)).join(" ")} ms\n`);
    console.log(`dashboard_first_render_ms: ${quantile(times.get("dashboard")!, 0.5).toFixed(1)} ms`);
    console.log(`pet_first_render_ms: ${quantile(times.get("pet")!, 0.5).toFixed(1)} ms`);
  } finally {
    await browser.close();
    await server.close();
  }
}
