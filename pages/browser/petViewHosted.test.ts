import type { Page } from "playwright-core";
import { describe, expect, it } from "vitest";
import { petViews } from "./pet-views";
import { hostCalls, hostEvent, type HostCall } from "../testing/browser-fake-host";

const openPetView = petViews();

const named = (calls: HostCall[], ...names: string[]) => calls.filter((c) => names.includes(c[0]));


/** Where a point of the page lies in its window, as fractions of the window's size. */
function pointerAnchor(page: Page, p: { x: number; y: number }): Promise<{ x: number; y: number }> {
  return page.evaluate(({ x, y }) => ({ x: x / window.innerWidth, y: y / window.innerHeight }), p);
}

describe("pet view in the host's window", () => {
  it("sizes its window from the stored scale and pushes a stored click-through at start", async () => {
    const pet = await openPetView({ hosted: true, settings: { scale: 1.25, locked: true } });
    try {
      await expect
        .poll(async () => named(await hostCalls(pet.page), "window_set_size", "set_locked"))
        .toEqual([
          // The first sizing keeps the pet in the corner the host first put it in.
          ["window_set_size", { width: 453, height: 403, anchor: { x: 1, y: 1 } }],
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
        .toEqual([["window_set_size", { width: 905, height: 805, anchor: { x: 1, y: 1 } }]]);
      expect((await pet.scene.boundingBox())?.width).toBeCloseTo(905, 1);
      expect(await page.locator(".pet-root").evaluate((e) => getComputedStyle(e).opacity)).toBe("0.3");
      expect(await stored()).toMatchObject({ scale: 1e9, opacity: -1 });
      // A notch down shrinks what the user sees.
      const p = await pet.at(320, 40);
      await page.mouse.move(p.x, p.y);
      await page.keyboard.down("Control");
      await page.mouse.wheel(0, 100);
      await page.keyboard.up("Control");
      // The point under the pointer stays where it is: the anchor is the pointer's place in the window.
      await expect
        .poll(async () => named(await hostCalls(page), "window_set_size").at(-1))
        .toEqual(["window_set_size", { width: 869, height: 773, anchor: await pointerAnchor(page, p) }]);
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
          ["window_set_size", { width: 453, height: 403, anchor: { x: 1, y: 1 } }],
          ["window_set_size", { width: 489, height: 435, anchor: await pointerAnchor(page, p) }],
        ]);
      expect(await page.evaluate(() => (window as unknown as { __seen: unknown[] }).__seen)).toEqual([1.35]);
    } finally {
      await pet.close();
    }
  });

  it("a size chosen elsewhere (the dashboard's slider) resizes the window about the desk", async () => {
    const pet = await openPetView({ hosted: true, settings: { scale: 1 } });
    try {
      const page = pet.page;
      await expect.poll(async () => named(await hostCalls(page), "window_set_size").length).toBe(1);
      const record = await page.evaluate(() => JSON.parse(localStorage.getItem("mimble.settings.v3") ?? "{}") as Record<string, unknown>);
      await hostEvent(page, "settings-changed", { ...record, scale: 1.5 });
      await expect
        .poll(async () => named(await hostCalls(page), "window_set_size").at(-1))
        .toEqual(["window_set_size", { width: 543, height: 483, anchor: { x: 0.5, y: 1 } }]);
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

  it.each(["cat", "dog", "bunny"])(
    "the %s's input region holds every drawn pixel and leaves the window's empty corners free, leaning for the mouse and typing too",
    async (animal) => {
      const pet = await openPetView({ hosted: true, settings: { animal } });
      try {
        const page = pet.page;
        const regions = async () => named(await hostCalls(page), "window_set_input_region").map((c) => (c[1] as { rects: Rect[] }).rects);
        const latest = async () => (await regions()).at(-1) ?? [];
        // The region follows the drawing a moment later: what is asserted is that it comes to
        // hold it.
        const holdsTheDrawing = () => expect.poll(async () => outsideTheRegion(page, await latest())).toEqual([]);
        await holdsTheDrawing();
        expect(coverage(await latest()), "the share of the window that takes the pointer").toBeLessThan(0.75);
        for (const [x, y] of [[6, 6], [356, 6]]) expect(inRegion(await latest(), x, y), `corner ${x}, ${y}`).toBe(false);
        // The mouse moving: the paw goes to the drawn mouse and the body leans over.
        const headAt = () => pet.drawing.evaluate((svg) => Math.round(svg.querySelector(".mb-head")!.getBoundingClientRect().left));
        const upright = await headAt();
        for (let i = 0; i < 20; i++) await hostEvent(page, "pet-input", { type: "move", x: 300 + 5 * i, y: 300 });
        await expect.poll(async () => upright - (await headAt())).toBeGreaterThan(20);
        await holdsTheDrawing();
        // Typing: each keycap's whole flight counts while it flies (popupFloat.test.ts holds
        // the float to it), and no longer.
        const before = coverage(await latest());
        for (const code of ["KeyQ", "KeyP", "KeyZ", "Num5"]) {
          await hostEvent(page, "pet-input", { type: "keyDown", code, label: code.slice(-1) });
          await hostEvent(page, "pet-input", { type: "keyUp", code });
        }
        await expect.poll(async () => {
          const boxes = await page.locator(".scene .popup-key").evaluateAll((els) => els.map((e) => {
            const r = e.getBoundingClientRect();
            return [r.left + r.width / 2, r.top + r.height / 2];
          }));
          const region = await latest();
          return boxes.length > 0 && boxes.every(([x, y]) => inRegion(region, x!, y!));
        }).toBe(true);
        await expect.poll(async () => (await page.locator(".scene .popup").count()) === 0 && coverage(await latest()) <= before + 0.02).toBe(true);
        await holdsTheDrawing();
      } finally {
        await pet.close();
      }
    },
  );

  it.each([
    // stored, then what the host hears at start, and after each record another page sends
    // (each list ends in a change, so once the host has heard it, it has heard them all)
    { stored: {}, start: false, sent: [true, true, false], heard: [true, false] },
    { stored: { hideDuringFullScreen: true }, start: true, sent: [false, false, true], heard: [false, true] },
    { stored: { hideDuringFullScreen: "yes" }, start: false, sent: [false, "yes", true], heard: [true] },
  ])("tells the host whether to step aside for full-screen apps: stored $stored, $start at start, then $heard", async ({ stored, start, sent, heard }) => {
    const pet = await openPetView({ hosted: true, settings: stored });
    try {
      const page = pet.page;
      const told = async () => named(await hostCalls(page), "set_full_screen_hiding");
      await expect.poll(told).toEqual([["set_full_screen_hiding", { hiding: start }]]);
      const record = await page.evaluate(() => JSON.parse(localStorage.getItem("mimble.settings.v3") ?? "{}") as Record<string, unknown>);
      // The dashboard's switch reaches the pet's page as a whole record; one that leaves the
      // member as it was says nothing new.
      for (const hideDuringFullScreen of sent) await hostEvent(page, "settings-changed", { ...record, hideDuringFullScreen });
      await expect.poll(told).toEqual([start, ...heard].map((hiding) => ["set_full_screen_hiding", { hiding }]));
    } finally {
      await pet.close();
    }
  });

  it("draws no frame while nobody can see the pet, and on return shows it as the time that passed made it", async () => {
    const pet = await openPetView({ hosted: true, clock: true, settings: { sleepAfterSec: 45 } });
    try {
      const page = pet.page;
      // What the page asks of the display and changes in the scene, counted from now on.
      await page.evaluate(() => {
        const seen = { frames: 0, changes: 0 };
        (window as unknown as { __seen: typeof seen }).__seen = seen;
        const ask = window.requestAnimationFrame.bind(window);
        window.requestAnimationFrame = (callback) => {
          seen.frames++;
          return ask(callback);
        };
        new MutationObserver((records) => {
          seen.changes += records.length;
        }).observe(document.querySelector(".scene")!, { subtree: true, childList: true, attributes: true, characterData: true });
      });
      const seen = () => page.evaluate(() => ({ ...(window as unknown as { __seen: { frames: number; changes: number } }).__seen }));
      const type = async (code: string) => {
        await hostEvent(page, "pet-input", { type: "keyDown", code, label: code.slice(-1) });
        await hostEvent(page, "pet-input", { type: "keyUp", code });
      };
      const popups = page.locator(".scene .popup-key");
      // Seen: a key is drawn, and a payload that is no boolean changes nothing.
      await hostEvent(page, "pet-unseen", "yes");
      await type("KeyA");
      await page.clock.runFor(100);
      expect(await popups.allTextContents()).toEqual(["A"]);
      const drawing = await seen();
      expect(drawing.frames).toBeGreaterThan(0);
      expect(drawing.changes).toBeGreaterThan(0);

      // Unseen, with the keycap in flight and keys still coming (a full-screen game over the pet).
      await hostEvent(page, "pet-unseen", true);
      const resting = await seen();
      await type("KeyB");
      await page.clock.runFor(1000);
      await type("KeyC");
      await page.clock.runFor(3_600_000);
      expect(await seen()).toEqual(resting);
      expect(await popups.allTextContents()).toEqual(["A"]);
      expect(await pet.drawing.getAttribute("data-mood")).toBe("calm");

      // Seen again: an hour has passed, so the pet is asleep, and its keycaps are long gone.
      await hostEvent(page, "pet-unseen", false);
      await page.clock.runFor(100);
      const after = await seen();
      expect(after.frames).toBeGreaterThan(resting.frames);
      expect(after.changes).toBeGreaterThan(resting.changes);
      expect(await pet.drawing.getAttribute("data-mood")).toBe("asleep");
      expect(await popups.count()).toBe(0);
      // The next key wakes it.
      await type("KeyD");
      await page.clock.runFor(100);
      expect(await pet.drawing.getAttribute("data-mood")).toBe("calm");
      expect(await popups.allTextContents()).toEqual(["D"]);
    } finally {
      await pet.close();
    }
  });

  it("goes back to the place stored for these monitors before drawing the pet, and remembers where it settles", async () => {
    const stored = [{ monitors: "1920x1080+0+0*", x: 1500, y: 700 }, { monitors: "other", x: 5, y: 6 }];
    const pet = await openPetView({
      hosted: true,
      settings: { places: stored },
      hostAnswers: { window_outer_position: { x: 1534, y: 694, scale: 1, monitors: "1920x1080+0+0*" } },
      // How many calls the page had made when the drawing first appeared.
      initScripts: [
        () => {
          new MutationObserver((_, observer) => {
            if (!document.querySelector(".scene svg.mb-drawing")) return;
            const host = (window as unknown as { __MIMBLE__: { calls: unknown[] } }).__MIMBLE__;
            (window as unknown as { __drawnAfter: number }).__drawnAfter = host.calls.length;
            observer.disconnect();
          }).observe(document, { childList: true, subtree: true });
        },
      ],
    });
    try {
      const page = pet.page;
      await expect.poll(async () => named(await hostCalls(page), "window_set_position")).toEqual([["window_set_position", { x: 1500, y: 700 }]]);
      // The drawing appeared only after the window was asked to move.
      const order = await page.evaluate(() => (window as unknown as { __drawnAfter: number }).__drawnAfter);
      const calls = await hostCalls(page);
      expect(calls.findIndex((c) => c[0] === "window_set_position")).toBeLessThan(order);
      await hostEvent(page, "window-moved", { x: 900, y: 400, scale: 1, monitors: "1920x1080+0+0*" });
      await expect.poll(() => page.evaluate(() => JSON.parse(localStorage.getItem("mimble.settings.v3") ?? "{}").places))
        .toEqual([{ monitors: "1920x1080+0+0*", x: 900, y: 400 }, { monitors: "other", x: 5, y: 6 }]);
    } finally {
      await pet.close();
    }
  });
});

interface Rect {
  x: number;
  y: number;
  width: number;
  height: number;
}

const inRegion = (rects: Rect[], x: number, y: number) => rects.some((r) => x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height);

/** The share of the 362 × 322 window the region takes. */
function coverage(rects: Rect[]): number {
  let covered = 0;
  for (let y = 0; y < 322; y += 2) for (let x = 0; x < 362; x += 2) if (inRegion(rects, x + 1, y + 1)) covered++;
  return covered / (181 * 161);
}

/** Up to ten points the pet window shows (alpha above a trace) that lie in none of `rects`. */
async function outsideTheRegion(page: Page, rects: Rect[]): Promise<[number, number][]> {
  const box = (await page.locator(".scene").boundingBox())!;
  const png = await page.screenshot({ omitBackground: true, clip: { x: 0, y: 0, width: box.width, height: box.height } });
  return page.evaluate(async ({ data, rects, width, height }) => {
    const image = new Image();
    image.src = `data:image/png;base64,${data}`;
    await image.decode();
    const canvas = document.createElement("canvas");
    canvas.width = image.width;
    canvas.height = image.height;
    const g = canvas.getContext("2d")!;
    g.drawImage(image, 0, 0);
    const pixels = g.getImageData(0, 0, image.width, image.height).data;
    const sx = image.width / width;
    const sy = image.height / height;
    const outside: [number, number][] = [];
    for (let py = 0; py < image.height && outside.length < 10; py++) {
      for (let px = 0; px < image.width && outside.length < 10; px++) {
        const x = (px + 0.5) / sx;
        const y = (py + 0.5) / sy;
        if (pixels[(py * image.width + px) * 4 + 3]! <= 24) continue;
        if (!rects.some((r) => x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height)) outside.push([Math.round(x), Math.round(y)]);
      }
    }
    return outside;
  }, { data: png.toString("base64"), rects, width: box.width, height: box.height });
}
