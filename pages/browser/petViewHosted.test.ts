import { describe, expect, it } from "vitest";
import { petViews } from "./pet-views";
import { hostCalls, hostEvent, type HostCall } from "../testing/browser-fake-host";

const openPetView = petViews();

const named = (calls: HostCall[], ...names: string[]) => calls.filter((c) => names.includes(c[0]));

describe("pet view in the host's window", () => {
  it("sizes its window from the stored scale and pushes a stored click-through at start", async () => {
    const pet = await openPetView({ hosted: true, settings: { scale: 1.25, locked: true } });
    try {
      await expect
        .poll(async () => named(await hostCalls(pet.page), "window_set_size", "set_locked"))
        .toEqual([
          ["window_set_size", { width: 453, height: 403 }],
          ["set_locked", { locked: true }],
        ]);
      expect(named(await hostCalls(pet.page), "is_hidden")).toEqual([["is_hidden"]]);
      // Hosted the page is the scene alone.
      expect(await pet.page.locator(".mb-open-dash").count()).toBe(0);
      expect(await pet.page.locator(".mb-hidden-note").count()).toBe(0);
      const box = await pet.scene.boundingBox();
      expect(box).toMatchObject({ x: 0, y: 0 });
      expect(box?.width).toBeCloseTo(452.5, 1);
    } finally {
      await pet.close();
    }
  });

  it("draws a stored scale and opacity the controls could not set within their ranges, keeping them stored", async () => {
    const pet = await openPetView({ hosted: true, settings: { scale: 1e9, opacity: -1 } });
    try {
      const page = pet.page;
      const stored = () => page.evaluate(() => JSON.parse(localStorage.getItem("mimble.settings.v3") ?? "{}") as unknown);
      await expect
        .poll(async () => named(await hostCalls(page), "window_set_size"))
        .toEqual([["window_set_size", { width: 905, height: 805 }]]);
      expect((await pet.scene.boundingBox())?.width).toBeCloseTo(905, 1);
      expect(await page.locator(".pet-root").evaluate((e) => getComputedStyle(e).opacity)).toBe("0.3");
      expect(await stored()).toMatchObject({ scale: 1e9, opacity: -1 });
      // A notch down shrinks what the user sees.
      const p = await pet.at(320, 40);
      await page.mouse.move(p.x, p.y);
      await page.keyboard.down("Control");
      await page.mouse.wheel(0, 100);
      await page.keyboard.up("Control");
      await expect
        .poll(async () => named(await hostCalls(page), "window_set_size").at(-1))
        .toEqual(["window_set_size", { width: 869, height: 773 }]);
    } finally {
      await pet.close();
    }
  });

  it("sends no click-through when the stored state is off", async () => {
    const pet = await openPetView({ hosted: true, settings: { locked: false } });
    try {
      await expect.poll(async () => named(await hostCalls(pet.page), "window_set_size").length).toBe(1);
      expect(named(await hostCalls(pet.page), "set_locked")).toEqual([]);
    } finally {
      await pet.close();
    }
  });

  it("resizes the window after a Ctrl + wheel step and tells every page", async () => {
    const pet = await openPetView({ hosted: true, settings: { scale: 1.25 } });
    try {
      const page = pet.page;
      await page.evaluate(() => {
        const seen: unknown[] = [];
        (window as unknown as { __seen: unknown[] }).__seen = seen;
        const host = (window as unknown as { __MIMBLE__: { listen(e: string, h: (p: unknown) => void): void } }).__MIMBLE__;
        host.listen("settings-changed", (p) => seen.push((p as { scale: unknown }).scale));
      });
      const p = await pet.at(320, 40);
      await page.mouse.move(p.x, p.y);
      await page.keyboard.down("Control");
      await page.mouse.wheel(0, -120);
      await page.keyboard.up("Control");
      await expect
        .poll(async () => named(await hostCalls(page), "window_set_size"))
        .toEqual([
          ["window_set_size", { width: 453, height: 403 }],
          ["window_set_size", { width: 489, height: 435 }],
        ]);
      expect(await page.evaluate(() => (window as unknown as { __seen: unknown[] }).__seen)).toEqual([1.35]);
    } finally {
      await pet.close();
    }
  });

  it("a right-click opens the dashboard and shows no context menu", async () => {
    const pet = await openPetView({ hosted: true });
    try {
      const page = pet.page;
      await page.evaluate(() => {
        window.addEventListener("contextmenu", (e) => {
          (window as unknown as { __menuPrevented: boolean }).__menuPrevented = e.defaultPrevented;
        });
      });
      const p = await pet.at(170, 95);
      await page.mouse.click(p.x, p.y, { button: "right" });
      await expect.poll(async () => named(await hostCalls(page), "open_dashboard")).toEqual([["open_dashboard"]]);
      expect(await page.evaluate(() => (window as unknown as { __menuPrevented: boolean }).__menuPrevented)).toBe(true);
      // A right press is no gesture: it starts no window drag either.
      expect(named(await hostCalls(page), "window_start_drag")).toEqual([]);
    } finally {
      await pet.close();
    }
  });

  it("a press beside the head or on the chest drags the window; one on the head does not", async () => {
    const pet = await openPetView({ hosted: true });
    try {
      const page = pet.page;
      const drags = async () => named(await hostCalls(page), "window_start_drag").length;
      const press = async (x: number, y: number) => {
        const p = await pet.at(x, y);
        await page.mouse.move(p.x, p.y);
        await page.mouse.down();
        await page.mouse.up();
      };
      await press(170, 95); // the head
      await page.waitForTimeout(100);
      expect(await drags()).toBe(0);
      await press(40, 40); // empty space beside the pet
      await expect.poll(drags).toBe(1);
      await press(170, 190); // the chest: a poke, and a drag too
      await expect.poll(drags).toBe(2);
      await expect.poll(() => pet.drawing.getAttribute("data-mouth")).toBe("open");
    } finally {
      await pet.close();
    }
  });

  it("types along with the host's pet-input events and ignores the page's own keys", async () => {
    const pet = await openPetView({ hosted: true });
    try {
      const page = pet.page;
      const popups = page.locator(".scene .popup-key");
      await page.keyboard.press("q");
      await page.waitForTimeout(200);
      expect(await popups.count()).toBe(0);
      await hostEvent(page, "pet-input", { type: "keyDown", code: "KeyA", label: "A" });
      await expect.poll(() => popups.allTextContents()).toEqual(["A"]);
      await hostEvent(page, "pet-input", { type: "keyUp", code: "KeyA" });
    } finally {
      await pet.close();
    }
  });
});
