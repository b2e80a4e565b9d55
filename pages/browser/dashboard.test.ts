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

/** The accessible names Chromium gives the page's sliders, as a screen reader gets them. */
async function sliderNames(page: Page): Promise<string[]> {
  const session = await page.context().newCDPSession(page);
  try {
    const { nodes } = (await session.send("Accessibility.getFullAXTree")) as {
      nodes: { ignored: boolean; role?: { value: string }; name?: { value: string } }[];
    };
    return nodes.filter((n) => !n.ignored && n.role?.value === "slider").map((n) => n.name?.value ?? "");
  } finally {
    await session.detach();
  }
}

/** Shows a tab's pane as a click on the tab does, without scrolling anything to it. */
function showTab(page: Page, label: string): Promise<void> {
  return page.evaluate((name) => {
    const tab = [...document.querySelectorAll<HTMLElement>("[role=tab]")].find((t) => t.textContent === name);
    tab!.click();
  }, label);
}

/**
 * What of `selector` the user cannot see whole, each named as it reads. With `scroll`, each
 * one is first scrolled to as a user could: only boxes that show a scroll bar move (a box that
 * clips its overflow can be scrolled by a script, never by the user). Seen whole means within
 * the window and every box that clips it, and what a click at its centre lands on.
 */
function outOfReach(page: Page, selector: string, scroll: boolean): Promise<string[]> {
  return page.evaluate(
    ([targets, scrolling]) => {
      const scrolls = (overflow: string) => overflow === "auto" || overflow === "scroll";
      const shownBox = (box: Element) => {
        if (box === document.documentElement) return new DOMRect(0, 0, box.clientWidth, box.clientHeight);
        const { left, top } = box.getBoundingClientRect();
        return new DOMRect(left + box.clientLeft, top + box.clientTop, box.clientWidth, box.clientHeight);
      };
      const scrollTo = (target: Element) => {
        for (let box = target.parentElement; box; box = box.parentElement) {
          const style = getComputedStyle(box);
          const shown = shownBox(box);
          const at = target.getBoundingClientRect();
          if (scrolls(style.overflowY)) box.scrollTop += Math.max(0, at.bottom - shown.bottom) - Math.max(0, shown.top - at.top);
          if (scrolls(style.overflowX)) box.scrollLeft += Math.max(0, at.right - shown.right) - Math.max(0, shown.left - at.left);
        }
      };
      const seenWhole = (target: Element) => {
        const at = target.getBoundingClientRect();
        let { left, top, right, bottom } = shownBox(document.documentElement);
        for (let box = target.parentElement; box; box = box.parentElement) {
          const style = getComputedStyle(box);
          if (style.overflowX === "visible" && style.overflowY === "visible") continue;
          const shown = shownBox(box);
          left = Math.max(left, shown.left);
          top = Math.max(top, shown.top);
          right = Math.min(right, shown.right);
          bottom = Math.min(bottom, shown.bottom);
        }
        const within = at.left >= left - 0.5 && at.top >= top - 0.5 && at.right <= right + 0.5 && at.bottom <= bottom + 0.5;
        const hit = document.elementFromPoint((at.left + at.right) / 2, (at.top + at.bottom) / 2);
        return within && hit !== null && target.contains(hit);
      };
      return [...document.querySelectorAll(targets)].flatMap((target) => {
        if (scrolling) scrollTo(target);
        return seenWhole(target) ? [] : [(target.getAttribute("aria-label") ?? target.textContent ?? "").trim()];
      });
    },
    [selector, scroll] as const,
  );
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

// The host's dashboard window: the Linux host offers starting at sign-in, which adds a fourth
// switch to the Settings tab, the longest the tab gets.
const HOST = { is_autostart_enabled: false };

/** Opens the Settings tab once the host's answer has added its sign-in switch. */
async function settingsWithSignIn(page: Page): Promise<void> {
  await showTab(page, "Settings");
  await page.getByRole("switch", { name: "Start with my computer" }).waitFor();
}

const CONTROLS = "button, a[href], input";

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

  it("gives every slider an accessible name of its own", async () => {
    await withDashboard({}, async ({ page }) => {
      await showTab(page, "Settings");
      const sliders = async () => ({ inputs: await page.locator("input[type=range]").count(), names: await sliderNames(page) });
      await expect.poll(sliders).toEqual({ inputs: 3, names: ["Size", "Opacity", "Nap after"] });
    });
  });

  it("shows the privacy note whole at the window's opening size, 980 × 700, without scrolling", async () => {
    await withDashboard({ host: HOST, viewport: { width: 980, height: 700 } }, async ({ page }) => {
      await settingsWithSignIn(page);
      await expect.poll(() => outOfReach(page, ".mb-privacy", false)).toEqual([]);
    });
  });

  // A window as small as the work area of a screen at twice the scale (960 × 500 and less,
  // less its title bar), or smaller still: whatever does not fit scrolls into view. Polled,
  // because the preview takes its size from its area a moment after the page draws it.
  it.each([
    [900, 480],
    [700, 450],
    [960, 300],
  ])("in a %i × %i window, every control of either tab can be scrolled into view", async (width, height) => {
    await withDashboard({ host: HOST, viewport: { width, height } }, async ({ page }) => {
      await expect.poll(() => outOfReach(page, CONTROLS, true)).toEqual([]);
      await settingsWithSignIn(page);
      await expect.poll(() => outOfReach(page, CONTROLS, true)).toEqual([]);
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
        "Hide during full-screen apps",
      ]);

      // Space flips a switch; the arrow keys move a slider, which writes the record.
      const keycaps = page.getByRole("switch", { name: "Flying keycaps" });
      await keycaps.focus();
      await page.keyboard.press("Space");
      await expect.poll(() => keycaps.getAttribute("aria-checked")).toBe("false");
      const fullScreen = page.getByRole("switch", { name: "Hide during full-screen apps" });
      await fullScreen.focus();
      await page.keyboard.press("Space");
      await expect.poll(() => fullScreen.getAttribute("aria-checked")).toBe("true");
      await page.getByRole("slider", { name: "Size" }).focus();
      await page.keyboard.press("ArrowRight");
      await expect.poll(() => page.locator(".mb-size").textContent()).toBe("Size 105%");
      const saved = await page.evaluate(() => JSON.parse(localStorage.getItem("mimble.settings.v3")!));
      expect(saved).toMatchObject({ showKeycaps: false, hideDuringFullScreen: true, scale: 1.05 });
    });
  });
});
