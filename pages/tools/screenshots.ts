// Renders every coat of every animal in seven moments (awake, mid-typing, mid-pat, in its
// habit, yawning, drowsy, asleep) with the real pet view in Chromium, each on a light and on a dark desktop, and lays
// them out on one contact sheet PNG: a light row and a dark row per coat. Each picture is
// exactly the pet window (the scene's box at scale 1), so what the window would cut off is cut
// off here too. Two runs over the same drawings give the same sheet, pixel for pixel, so a
// change that should not alter any drawing can be checked by comparing sheets.
// Usage (from pages/): node tools/run-tool.mjs tools/screenshots.ts [output.png]
import { mkdir } from "node:fs/promises";
import { dirname, resolve } from "node:path";
import type { Browser, Page } from "playwright-core";
import { animals } from "../model/catalogue";
import { TAIL_MORPH_MS } from "../scene/cat/catMotion";
import { launchChromium } from "../testing/chromium";
import { openPetView, type PetPage } from "../testing/pet-page";
import { PAGES_DIR, buildAndServePages } from "../testing/serve";

const STATES = ["awake", "mid-typing", "mid-pat", "habit", "yawn", "drowsy", "asleep"] as const;
type State = (typeof STATES)[number];

/** What shows through the transparent window: a plain light and a plain dark desktop. */
const DESKTOPS = { light: "#ffffff", dark: "#1e1f22" } as const;
type Desktop = keyof typeof DESKTOPS;

interface Shot {
  animal: string;
  coat: string;
  state: State;
  desktop: Desktop;
  png: Buffer;
}

const NAP_SEC = 10;

/**
 * The window's picture on one desktop: the page behind the scene takes the desktop's colour.
 * The scene is taken out of the page and put back first, so that every layer is painted
 * afresh from what the scene now shows: Chromium keeps the raster of a layer (a popup's) from
 * whichever earlier frames it happened to paint in real time, and that history would make two
 * runs of the same moments differ by a few pixels.
 */
async function windowShot(pet: PetPage, desktop: Desktop): Promise<Buffer> {
  const box = await pet.scene.boundingBox();
  if (!box) throw new Error("the scene has no box");
  await pet.page.evaluate((color) => document.documentElement.style.setProperty("background", color), DESKTOPS[desktop]);
  await pet.scene.evaluate((scene: HTMLElement) => {
    scene.style.display = "none";
    scene.getBoundingClientRect();
    scene.style.display = "";
  });
  return pet.page.screenshot({ animations: "allow", clip: box });
}

/** Lets page time pass until the eyes are plainly open (not mid-blink), within a second. */
async function openEyes(pet: PetPage): Promise<void> {
  for (let i = 0; i < 20 && (await pet.drawing.getAttribute("data-eyes")) !== "open"; i++) {
    await pet.page.clock.runFor(50);
  }
}

/** Waits in real time: the tail's change of shape runs on the document's own animation clock. */
const realWait = (ms: number) => new Promise((done) => setTimeout(done, ms));

/** How long into its habit each animal is shown: mid-groom, mid-pant, at the top of the first hop. */
const HABIT_SHOT_MS: Record<string, number> = { cat: 900, dog: 900, bunny: 300 };

/**
 * The habit on a pet of its own with a long nap time: the first habit comes after about nine
 * quiet seconds, before a pet with the short nap time of the other moments would grow drowsy.
 */
async function shootHabit(browser: Browser, base: string, animal: string, coat: string): Promise<Shot[]> {
  const pet = await openPetView(browser, base, {
    clock: true,
    repeatable: true,
    settings: { animal, coatId: coat, sleepAfterSec: 120 },
  });
  try {
    await pet.page.clock.runFor(8000);
    for (let i = 0; i < 200 && (await pet.drawing.getAttribute("data-habit")) === null; i++) {
      await pet.page.clock.runFor(50);
    }
    if ((await pet.drawing.getAttribute("data-habit")) === null) throw new Error(`${animal}/${coat}: no habit within 18 s`);
    await pet.page.clock.runFor(HABIT_SHOT_MS[animal] ?? 900);
    const shots: Shot[] = [];
    for (const desktop of Object.keys(DESKTOPS) as Desktop[]) {
      shots.push({ animal, coat, state: "habit", desktop, png: await windowShot(pet, desktop) });
    }
    return shots;
  } finally {
    await pet.close();
  }
}

/** Plays the other six moments on one freshly loaded pet, driving its clock by hand. */
async function shootCoat(browser: Browser, base: string, animal: string, coat: string): Promise<Shot[]> {
  const pet = await openPetView(browser, base, {
    clock: true,
    repeatable: true,
    settings: { animal, coatId: coat, sleepAfterSec: NAP_SEC },
  });
  const page: Page = pet.page;
  const shots: Shot[] = [];
  const take = async (state: State) => {
    for (const desktop of Object.keys(DESKTOPS) as Desktop[]) {
      shots.push({ animal, coat, state, desktop, png: await windowShot(pet, desktop) });
    }
  };
  try {
    // Past the first 2.2 s, in which the engine's left paw still rests on the mouse.
    await page.clock.runFor(2600);
    await openEyes(pet);
    await take("awake");

    // Typing: a few keys on both sides, one still held when the picture is taken.
    for (const key of ["a", "j", "e", "k", "s", "l", "d"]) {
      await page.keyboard.down(key);
      await page.clock.runFor(45);
      await page.keyboard.up(key);
      await page.clock.runFor(40);
    }
    await page.keyboard.down("f");
    // Every motion runs on the page's (fake) clock, so the popups float as far as it says.
    await page.clock.runFor(80);
    await take("mid-typing");
    await page.keyboard.up("f");
    await page.clock.runFor(1500);

    // A pat: a quick tap on the top of the head.
    const head = animals.find((a) => a.id === animal)!.rig.head;
    const p = await pet.at(head.x, head.y - head.r * 0.6);
    await page.mouse.move(p.x, p.y);
    await page.mouse.down();
    await page.mouse.up();
    await page.clock.runFor(260);
    await page.mouse.move(5, 5);
    await take("mid-pat");

    // Drowsy from half the nap time on: one yawn (1.7 s), then lids down over the eyes.
    await page.clock.fastForward(0.6 * NAP_SEC * 1000);
    await page.clock.runFor(300);
    await take("yawn");
    await page.clock.runFor(1900);
    await take("drowsy");

    // Asleep: past the nap time, then long enough for the slow sleep spring to settle.
    await page.clock.fastForward(0.2 * NAP_SEC * 1000);
    // 4 s after the marks appeared all three letters are on their way up, one near the top.
    await page.clock.runFor(4000);
    await realWait(TAIL_MORPH_MS + 200);
    await take("asleep");
  } finally {
    await pet.close();
  }
  return shots;
}

function sheetHtml(shots: readonly Shot[]): string {
  const rows = new Map<string, Shot[]>();
  for (const s of shots) {
    const key = `${s.animal} / ${s.coat}|${s.desktop}`;
    rows.set(key, [...(rows.get(key) ?? []), s]);
  }
  const cell = (s: Shot | undefined) =>
    s ? `<td class="${s.desktop}"><img src="data:image/png;base64,${s.png.toString("base64")}"></td>` : "<td></td>";
  const body = [...rows.entries()]
    .map(([key, row]) => {
      const [name, desktop] = key.split("|");
      return `<tr><th>${name}<br><small>${desktop} desktop</small></th>${STATES.map((st) => cell(row.find((s) => s.state === st))).join("")}</tr>`;
    })
    .join("\n");
  return `<!doctype html><html><head><style>
    body { margin: 0; padding: 16px; background: #f4f1ea; font: 600 14px system-ui, sans-serif; color: #2b3a55; }
    table { border-collapse: separate; border-spacing: 8px; }
    th { text-align: left; padding: 0 8px; white-space: nowrap; }
    small { font-weight: 400; color: #6f6456; }
    td { border-radius: 4px; padding: 0; outline: 1px solid #c9c2b4; }
    img { display: block; }
  </style></head><body><table>
    <tr><th></th>${STATES.map((s) => `<th>${s}</th>`).join("")}</tr>
    ${body}
  </table></body></html>`;
}

/**
 * Runs a shoot once more when the fake clock refused to pause a fresh page ("Cannot
 * fast-forward to the past"): now and then Playwright sees a new page's clock already past
 * the start. The pictures of a run that goes through are the same either way.
 */
async function again<T>(shoot: () => Promise<T>): Promise<T> {
  for (let attempt = 1; ; attempt++) {
    try {
      return await shoot();
    } catch (error) {
      if (attempt >= 3 || !String(error).includes("fast-forward to the past")) throw error;
      process.stderr.write(`screenshots: the page's clock would not pause at its start; once more\n`);
    }
  }
}

export async function main(args: string[]): Promise<void> {
  const out = resolve(args[0] ?? resolve(PAGES_DIR, "..", "build", "screenshots", "contact-sheet.png"));
  const server = await buildAndServePages();
  const browser = await launchChromium();
  try {
    const shots: Shot[] = [];
    // MIMBLE_SHOTS_ONLY=<text> shoots only the coats whose "animal/coat" holds that text.
    const only = process.env.MIMBLE_SHOTS_ONLY ?? "";
    for (const animal of animals) {
      for (const coat of animal.coats) {
        if (!`${animal.id}/${coat.id}`.includes(only)) continue;
        process.stderr.write(`screenshots: ${animal.id} / ${coat.id}\n`);
        shots.push(...(await again(() => shootCoat(browser, server.url, animal.id, coat.id))));
        shots.push(...(await again(() => shootHabit(browser, server.url, animal.id, coat.id))));
      }
    }
    const page = await browser.newPage({ viewport: { width: 800, height: 600 } });
    await page.setContent(sheetHtml(shots));
    await mkdir(dirname(out), { recursive: true });
    await page.locator("table").screenshot({ path: out });
    await page.close();
    console.log(out);
  } finally {
    await browser.close();
    await server.close();
  }
}
