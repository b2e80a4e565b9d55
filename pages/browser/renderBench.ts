// Frame cost of the pet view in Chromium: while the pet is busy typing, the main-thread CPU
// time of each animation frame that redrew the scene (median and 95th percentile), then, once the
// pet has fallen asleep and settled, the DOM mutations per frame (the most seen in any frame).
// Prints exactly three "name: value unit" lines on standard output; details go to stderr.
//
// The traced window has nothing of the bench's own in the page: a mutation observer on the
// scene costs about a tenth of a frame while the pet types (a record for every attribute the
// redraw writes), which the real pet never pays. Which frames redraw is counted in an untraced
// window just before, under the same typing; the traced frames count as redraws only when
// (nearly) all of those did.
import type { Page } from "playwright-core";
import { launchChromium } from "./chromium";
import { frameTasks, quantile } from "./frameTrace";
import { buildAndServePages } from "./serve";

const TYPING_MS = 8000;
/** Frames counted for the share that redraws while the pet types. */
const SHARE_FRAMES = 240;
/** Below this share of redrawing frames the busy figures would mix in idle frames: no figure. */
const MIN_REDRAW_SHARE = 0.98;
const SETTLED_FRAMES = 180;

// As few categories as give the frames and their rendering steps: tracing itself costs
// main-thread time.
const TRACE_CATEGORIES = ["toplevel", "devtools.timeline"];

function log(message: string): void {
  process.stderr.write(`render bench: ${message}\n`);
}

/** The DOM mutations in the scene in each of the next `frames` animation frames. */
function mutationsPerFrame(page: Page, frames: number): Promise<number[]> {
  return page.evaluate((count) => {
    const scene = document.querySelector(".scene");
    if (!scene) throw new Error("no scene on the page");
    // Records reach the callback at each microtask checkpoint; whatever is still queued when
    // a frame starts is taken then. Both belong to the frame just ended.
    let pending = 0;
    const observer = new MutationObserver((records) => {
      pending += records.length;
    });
    observer.observe(scene, { subtree: true, attributes: true, childList: true, characterData: true });
    const perFrame: number[] = [];
    return new Promise<number[]>((done) => {
      const tick = () => {
        perFrame.push(pending + observer.takeRecords().length);
        pending = 0;
        if (perFrame.length <= count) {
          requestAnimationFrame(tick);
        } else {
          observer.disconnect();
          // The first reading covers the time before the first frame: not a frame of its own.
          done(perFrame.slice(1));
        }
      };
      requestAnimationFrame(tick);
    });
  }, frames);
}

/** Types like a busy user: a key every 85 ms on both halves of the keyboard, each held 55 ms. */
async function startTyping(page: Page): Promise<void> {
  await page.evaluate(() => {
    const keys = ["KeyA", "KeyJ", "KeyS", "KeyK", "KeyE", "KeyO", "KeyD", "KeyL", "KeyR", "KeyU", "KeyF", "KeyN"];
    let i = 0;
    const timer = setInterval(() => {
      const code = keys[i++ % keys.length]!;
      const key = code.slice(3).toLowerCase();
      window.dispatchEvent(new KeyboardEvent("keydown", { code, key, bubbles: true }));
      setTimeout(() => window.dispatchEvent(new KeyboardEvent("keyup", { code, key, bubbles: true })), 55);
    }, 85);
    (window as unknown as { __mbStopTyping: () => void }).__mbStopTyping = () => clearInterval(timer);
  });
}

/**
 * What a frame costs on this machine with next to nothing to draw: one shape moved by one
 * attribute per frame, traced the same way. The busy figures read against it.
 */
async function floorFrameMs(page: Page): Promise<number> {
  await page.setContent(
    `<svg width="362" height="322"><rect width="10" height="10" fill="#888" /></svg>
     <script>
       const rect = document.querySelector("rect");
       let n = 0;
       const step = () => { rect.setAttribute("x", String(n++ % 100)); requestAnimationFrame(step); };
       requestAnimationFrame(step);
     </script>`,
  );
  await page.waitForTimeout(500);
  const browser = page.context().browser()!;
  await browser.startTracing(page, { categories: TRACE_CATEGORIES });
  await page.waitForTimeout(3000);
  const trace = JSON.parse((await browser.stopTracing()).toString("utf8")) as unknown;
  return quantile(
    frameTasks(trace).map((f) => f.cpuMs),
    0.5,
  );
}

export async function main(): Promise<void> {
  const server = await buildAndServePages();
  const browser = await launchChromium();
  try {
    const context = await browser.newContext({ viewport: { width: 420, height: 380 } });
    await context.addInitScript(() => {
      // A short nap time lets the settled measurement start sooner; nothing else changes.
      if (localStorage.getItem("mimble.settings.v3") === null) {
        localStorage.setItem("mimble.settings.v3", JSON.stringify({ sleepAfterSec: 10 }));
      }
    });
    const page = await context.newPage();
    await page.goto(server.url + "/");
    await page.locator(".scene svg.mb-drawing").waitFor();
    await page.waitForTimeout(500);

    await startTyping(page);
    await page.waitForTimeout(1500); // into the busy mood before measuring
    const typed = await mutationsPerFrame(page, SHARE_FRAMES);
    const share = typed.filter((n) => n > 0).length / typed.length;
    log(`${(100 * share).toFixed(1)} % of ${typed.length} frames redrew the scene while typing`);
    if (share < MIN_REDRAW_SHARE) throw new Error(`only ${(100 * share).toFixed(1)} % of frames redrew while typing`);
    await browser.startTracing(page, { categories: TRACE_CATEGORIES });
    await page.waitForTimeout(TYPING_MS);
    const trace = JSON.parse((await browser.stopTracing()).toString("utf8")) as unknown;
    await page.evaluate(() => (window as unknown as { __mbStopTyping: () => void }).__mbStopTyping());

    const redraws = frameTasks(trace);
    if (redraws.length === 0) throw new Error("no animation frames in the trace");
    const cost = redraws.map((f) => f.cpuMs);
    const wall = redraws.map((f) => f.durMs);
    const render = redraws.map((f) => f.renderMs);
    log(
      `${redraws.length} frames while typing; style+layout+paint p50 ` +
        `${quantile(render, 0.5).toFixed(3)} ms, p95 ${quantile(render, 0.95).toFixed(3)} ms; ` +
        `wall time p50 ${quantile(wall, 0.5).toFixed(3)} ms, p95 ${quantile(wall, 0.95).toFixed(3)} ms; ` +
        `max CPU ${Math.max(...cost).toFixed(3)} ms`,
    );

    const steps = new Map<string, number>();
    for (const f of redraws) for (const [name, ms] of Object.entries(f.stepMs)) steps.set(name, (steps.get(name) ?? 0) + ms);
    log(
      "mean CPU per redraw frame by step: " +
        [...steps.entries()].map(([name, ms]) => `${name} ${(ms / redraws.length).toFixed(3)} ms`).join(", "),
    );

    // Asleep and settled: no blink, twitch, glance or ear move is due, so no frame should
    // touch the DOM.
    await page.evaluate(() => window.dispatchEvent(new CustomEvent("pet-demo", { detail: "nap" })));
    await page.locator(".scene .zzz").waitFor({ state: "attached", timeout: 15_000 });
    await page.waitForTimeout(9000);
    const settled = await mutationsPerFrame(page, SETTLED_FRAMES);
    const asleep = await page.locator(".scene svg.mb-drawing").getAttribute("data-mood");
    if (asleep !== "asleep") throw new Error(`the pet did not stay asleep (mood ${asleep})`);
    const busiestSettled = Math.max(...settled);
    log(`${settled.length} settled frames asleep, ${settled.filter((n) => n > 0).length} with mutations`);

    const floorPage = await browser.newPage();
    log(`a frame moving one shape costs ${(await floorFrameMs(floorPage)).toFixed(3)} ms here (median)`);
    await floorPage.close();

    console.log(`render_busy_ms_p50: ${quantile(cost, 0.5).toFixed(3)} ms`);
    console.log(`render_busy_ms_p95: ${quantile(cost, 0.95).toFixed(3)} ms`);
    console.log(`settled_frame_mutations: ${busiestSettled} count`);
  } finally {
    await browser.close();
    await server.close();
  }
}
