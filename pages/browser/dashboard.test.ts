import { resolve } from "node:path";
import type { Browser, Page } from "playwright-core";
import { afterAll, beforeAll, describe, expect, inject, it } from "vitest";
import { launchChromium } from "../testing/chromium";
import { openDashboard, type DashboardPage, type DashboardPageOptions } from "../testing/dashboard-page";
import { PAGES_DIR } from "../testing/serve";

const AXE_SCRIPT = resolve(PAGES_DIR, "node_modules", "axe-core", "axe.min.js");

let browser: Browser | undefined;
const base = inject("pagesUrl");
beforeAll(async () => {
  browser = await launchChromium();
});
afterAll(async () => {
  await browser?.close();
});

async function withDashboard(options: DashboardPageOptions, test: (dash: DashboardPage) => Promise<void>): Promise<void> {
  if (!browser) throw new Error("the browser is not running");
  const dash = await openDashboard(browser, base, options);
  try {
    await test(dash);
  } finally {
    await dash.close();
  }
}

interface AxeViolation {
  id: string;
  impact: string;
  nodes: { target: string[] }[];
}

/** What the accessibility checker finds wrong with the page as it is now: rule, impact, where. */
async function accessibilityViolations(page: Page): Promise<string[]> {
  if (!(await page.evaluate(() => "axe" in window))) await page.addScriptTag({ path: AXE_SCRIPT });
  const violations = await page.evaluate(async () => {
    const axe = (window as unknown as { axe: { run(context: Document): Promise<{ violations: AxeViolation[] }> } }).axe;
    return (await axe.run(document)).violations;
  });
  return violations.map((v) => `${v.id} (${v.impact}): ${v.nodes.map((n) => n.target.join(" ")).join(", ")}`);
}

/** What keyboard focus is on: a control's accessible name as its label, text or role shows it. */
function focused(page: Page): Promise<string> {
  return page.evaluate(() => {
    const el = document.activeElement as HTMLElement | null;
    if (!el || el === document.body) return "(page)";
    const labelled = el.getAttribute("aria-labelledby");
    const name =
      el.getAttribute("aria-label") ??
      (labelled ? document.getElementById(labelled)?.textContent : null) ??
      el.textContent ??
      "";
    return name.trim();
  });
}

/** Moves the keyboard's starting point to the top of the page: a click on the bare header. */
async function fromTop(page: Page): Promise<void> {
  await page.mouse.click(2, 2);
}

/** The stops Tab visits from the top of the page until it comes round again. */
async function tabStops(page: Page): Promise<string[]> {
  await fromTop(page);
  const stops: string[] = [];
  for (let i = 0; i < 60; i++) {
    await page.keyboard.press("Tab");
    const now = await focused(page);
    // Round again, or out of the page into the browser's own controls.
    if (now === "(page)" || (stops.length > 0 && now === stops[0])) break;
    stops.push(now);
  }
  return stops;
}

const HEADER_AND_DOCK = ["Cat", "Dog", "Bunny", "Pet view", "Movable", "Type", "Click", "Pat", "Boop", "Poke", "Annoy", "Habit", "Nap", "Wake"];
const TABS = ["Coat", "Settings"];

describe("dashboard in the browser", () => {
  it.each([
    ["cat", "groom"],
    ["dog", "pant"],
    ["bunny", "hop"],
  ])("Habit makes the %s's preview %s", async (animal, habit) => {
    await withDashboard({ settings: { animal } }, async ({ page, preview }) => {
      expect(await preview.getAttribute("data-habit")).toBeNull();
      await page.getByRole("toolbar", { name: "Play an animation" }).getByRole("button", { name: "Habit" }).click();
      await expect.poll(() => preview.getAttribute("data-habit")).toBe(habit);
    });
  });

  it("has nothing the accessibility checker objects to, on either tab", async () => {
    await withDashboard({}, async ({ page }) => {
      expect(await accessibilityViolations(page)).toEqual([]);
      await page.getByRole("tab", { name: "Settings" }).click();
      await page.getByRole("switch", { name: "Click-through" }).click();
      expect(await accessibilityViolations(page)).toEqual([]);
    });
  });

  it("reaches every control with Tab, header first, and works them from the keyboard", async () => {
    await withDashboard({}, async ({ page }) => {
      expect(await tabStops(page)).toEqual([...HEADER_AND_DOCK, ...TABS, "Midnight", "Snowdrop", "Smoke", "Patchwork"]);

      // Keyboard focus shows as a 2 px ink ring.
      await fromTop(page);
      await page.keyboard.press("Tab");
      expect(await focused(page)).toBe("Cat");
      const ring = await page.evaluate(() => {
        const style = getComputedStyle(document.activeElement!);
        return `${style.outlineWidth} ${style.outlineStyle} ${style.outlineColor}`;
      });
      expect(ring).toBe("2px solid rgb(34, 29, 24)");

      // Enter on the Settings tab opens its pane.
      await page.getByRole("tab", { name: "Settings" }).focus();
      await page.keyboard.press("Enter");
      expect(await tabStops(page)).toEqual([
        ...HEADER_AND_DOCK,
        ...TABS,
        "Size",
        "Opacity",
        "Nap after",
        "Flying keycaps",
        "Click-through",
        "Hide pet",
      ]);

      // Space flips a switch; the arrow keys move a slider, which writes the record.
      const keycaps = page.getByRole("switch", { name: "Flying keycaps" });
      await keycaps.focus();
      await page.keyboard.press("Space");
      await expect.poll(() => keycaps.getAttribute("aria-checked")).toBe("false");
      await page.getByRole("slider", { name: "Size" }).focus();
      await page.keyboard.press("ArrowRight");
      await expect.poll(() => page.locator(".mb-size").textContent()).toBe("Size 105%");
      const saved = await page.evaluate(() => JSON.parse(localStorage.getItem("mimble.settings.v3")!));
      expect(saved).toMatchObject({ showKeycaps: false, scale: 1.05 });
    });
  });
});
