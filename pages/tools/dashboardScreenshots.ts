// Pictures of the standalone dashboard at the host window's opening size (980 × 700), its
// smallest size (820 × 560) and a narrow browser (700 × 900), each with the Coat tab and with
// the Settings tab, written as build/screenshots/dashboard-<w>x<h>-<tab>.png (or into the
// folder given). Where the page scrolls, a second picture shows it scrolled to the end.
// Usage (from pages/): node tools/run-tool.mjs tools/dashboardScreenshots.ts [folder]
import { mkdir, writeFile } from "node:fs/promises";
import { resolve } from "node:path";
import { launchChromium } from "../testing/chromium";
import { openDashboard } from "../testing/dashboard-page";
import { PAGES_DIR, buildAndServePages } from "../testing/serve";

const SIZES = [
  { width: 980, height: 700 },
  { width: 820, height: 560 },
  { width: 700, height: 900 },
] as const;

const TABS = [
  { id: "coat", label: "Coat" },
  { id: "settings", label: "Settings" },
] as const;

/** Page time before a picture: past the first seconds, in which a paw still rests on the mouse. */
const SETTLE_MS = 2600;

export async function main(args: string[]): Promise<void> {
  const outDir = resolve(args[0] ?? resolve(PAGES_DIR, "..", "build", "screenshots"));
  await mkdir(outDir, { recursive: true });
  const server = await buildAndServePages();
  const browser = await launchChromium();
  try {
    for (const viewport of SIZES) {
      for (const tab of TABS) {
        const dash = await openDashboard(browser, server.url, { viewport, repeatable: true });
        try {
          const { page } = dash;
          await page.getByRole("tab", { name: tab.label }).click();
          await page.clock.runFor(SETTLE_MS);
          for (let i = 0; i < 20 && (await dash.preview.getAttribute("data-eyes")) !== "open"; i++) {
            await page.clock.runFor(50);
          }
          await page.mouse.move(0, 0);
          const name = `dashboard-${viewport.width}x${viewport.height}-${tab.id}`;
          const written = [resolve(outDir, `${name}.png`)];
          await writeFile(written[0]!, await page.screenshot({ animations: "disabled" }));
          const scrolls = await page.evaluate(() => {
            const root = document.querySelector<HTMLElement>(".mb")!;
            const scroller = root.scrollHeight > root.clientHeight ? root : document.scrollingElement!;
            if (scroller.scrollHeight <= scroller.clientHeight) return false;
            scroller.scrollTop = scroller.scrollHeight;
            return true;
          });
          if (scrolls) {
            await page.clock.runFor(100);
            written.push(resolve(outDir, `${name}-end.png`));
            await writeFile(written[1]!, await page.screenshot({ animations: "disabled" }));
          }
          for (const path of written) console.log(path);
        } finally {
          await dash.close();
        }
      }
    }
  } finally {
    await browser.close();
    await server.close();
  }
}
