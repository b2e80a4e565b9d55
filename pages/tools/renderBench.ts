// Where the pet view's frames go, in Chromium: how many frames a second change the scene while
// the pet is awake and idle, asleep, and busy typing, and the main-thread CPU time of each
// animation frame while it types (median and 95th percentile), and the 95th percentile of the
// dog's and the bunny's busy frames measured the same way in the same run. A tool for finding
// where a frame's time goes; the running program's own cost is measured by run-app. Prints
// exactly seven "name: value unit" lines on standard output; details go to stderr.
//
// The traced window has nothing of the bench's own in the page: a mutation observer on the
// scene costs about a tenth of a frame while the pet types (a record for every attribute the
// redraw writes), which the real pet never pays. The frames that change the scene are counted
// in untraced windows.
import type { Browser, Page } from "playwright-core";
import { launchChromium } from "../testing/chromium";
import { frameTasks, quantile } from "./frameTrace";
import { seedSettings } from "../testing/pageSetup";
import { buildAndServePages } from "../testing/serve";

/** One traced stretch of typing, ms; each animal is traced ROUNDS times. */
const TYPING_MS = 5000;
/** Display frames watched for the frames that change the scene (five seconds at 60 fps). */
const WATCHED_FRAMES = 300;

// As few categories as give the frames and their rendering steps: tracing itself costs
// main-thread time.
const TRACE_CATEGORIES = ["toplevel", "devtools.timeline"];

function log(message: string): void {
  process.stderr.write(`render bench: ${message}\n`);
}

/** How many of the next `frames` display frames change the scene, per second of them. */
async function changedFramesPerSecond(page: Page, frames: number): Promise<number> {
  const t0 = Date.now();
  const perFrame = await mutationsPerFrame(page, frames);
  const seconds = (Date.now() - t0) / 1000;
  return perFrame.filter((n) => n > 0).length / seconds;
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

/** A fresh pet view of `animal` (its default coat) with a short nap time, past its first glances. */
async function openPet(browser: Browser, url: string, animal: string): Promise<Page> {
  const context = await browser.newContext({ viewport: { width: 420, height: 380 } });
  // A short nap time lets the settled measurement start sooner; nothing else changes.
  await seedSettings(context, { sleepAfterSec: 10, animal });
  const page = await context.newPage();
  await page.goto(url + "/");
  await page.locator(".scene svg.mb-drawing").waitFor();
  await page.waitForTimeout(4000); // past the first glances at the rest pose
  return page;
}

/** The animation frames of a traced stretch of busy typing (typing must already be going). */
async function tracedTyping(page: Page, animal: string): Promise<ReturnType<typeof frameTasks>> {
  const browser = page.context().browser()!;
  await browser.startTracing(page, { categories: TRACE_CATEGORIES });
  await page.waitForTimeout(TYPING_MS);
  const trace = JSON.parse((await browser.stopTracing()).toString("utf8")) as unknown;
  const redraws = frameTasks(trace);
  if (redraws.length === 0) throw new Error(`no animation frames in the ${animal}'s trace`);
  return redraws;
}

/** A traced stretch of busy typing on a fresh pet of `animal`. */
async function busyFramesOf(browser: Browser, url: string, animal: string): Promise<ReturnType<typeof frameTasks>> {
  const page = await openPet(browser, url, animal);
  try {
    await startTyping(page);
    await page.waitForTimeout(1500); // into the busy mood before measuring
    return await tracedTyping(page, animal);
  } finally {
    await page.context().close();
  }
}

/**
 * The busy frames of each animal are traced in turns (cat, dog, bunny, then again), so that the
 * machine's slower and quicker stretches fall on all three alike.
 */
const ROUNDS = 3;
const ANIMALS = ["cat", "dog", "bunny"] as const;

export async function main(): Promise<void> {
  const server = await buildAndServePages();
  const browser = await launchChromium();
  try {
    const page = await openPet(browser, server.url, "cat");

    const idle = await changedFramesPerSecond(page, WATCHED_FRAMES);
    await startTyping(page);
    await page.waitForTimeout(1500); // into the busy mood before measuring
    const typing = await changedFramesPerSecond(page, WATCHED_FRAMES);
    await page.evaluate(() => (window as unknown as { __mbStopTyping: () => void }).__mbStopTyping());

    // Asleep: only the breathing, the tail sway and the sleep marks move.
    await page.evaluate(() => window.dispatchEvent(new CustomEvent("pet-demo", { detail: "nap" })));
    await page.locator(".scene .zzz").waitFor({ state: "attached", timeout: 15_000 });
    await page.waitForTimeout(9000);
    const asleep = await changedFramesPerSecond(page, WATCHED_FRAMES);
    const mood = await page.locator(".scene svg.mb-drawing").getAttribute("data-mood");
    if (mood !== "asleep") throw new Error(`the pet did not stay asleep (mood ${mood})`);
    // Only the traced pet runs from here on.
    await page.context().close();

    const busy = new Map<string, ReturnType<typeof frameTasks>>(ANIMALS.map((a) => [a, []]));
    for (let round = 0; round < ROUNDS; round++) {
      for (const animal of ANIMALS) busy.get(animal)!.push(...(await busyFramesOf(browser, server.url, animal)));
    }
    const redraws = busy.get("cat")!;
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


    const floorPage = await browser.newPage();
    log(`a frame moving one shape costs ${(await floorFrameMs(floorPage)).toFixed(3)} ms here (median)`);
    await floorPage.close();

    const catP95 = quantile(cost, 0.95);
    console.log(`render_busy_ms_p50: ${quantile(cost, 0.5).toFixed(3)} ms`);
    console.log(`render_busy_ms_p95: ${catP95.toFixed(3)} ms`);
    for (const animal of ANIMALS.slice(1)) {
      const frames = busy.get(animal)!.map((f) => f.cpuMs);
      const p95 = quantile(frames, 0.95);
      log(`${animal}: ${frames.length} frames while typing, p50 ${quantile(frames, 0.5).toFixed(3)} ms, p95 ${(p95 / catP95).toFixed(3)} x the cat's`);
      console.log(`render_busy_ms_p95_${animal}: ${p95.toFixed(3)} ms`);
    }
    console.log(`idle_changed_frames_per_s: ${idle.toFixed(1)} /s`);
    console.log(`asleep_changed_frames_per_s: ${asleep.toFixed(1)} /s`);
    console.log(`typing_changed_frames_per_s: ${typing.toFixed(1)} /s`);
  } finally {
    await browser.close();
    await server.close();
  }
}
