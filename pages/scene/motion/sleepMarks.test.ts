import { describe, expect, it } from "vitest";
import { SCENE_HEIGHT, SCENE_WIDTH } from "../../model/geometry";
import { markFrame, ZZZ_ANCHOR, ZZZ_CYCLE_MS, ZZZ_LETTER, ZZZ_STAGGER_MS } from "./sleepMarks";

/**
 * A letter's box in scene units: its bottom-left corner moves with the rise and it grows about
 * that corner. A whole em wide, wider than any of the letters "z" and "Z".
 */
function box(index: number, ms: number) {
  const f = markFrame(index, ms);
  const size = ZZZ_LETTER * f.scale;
  const left = ZZZ_ANCHOR.x + f.x;
  const bottom = ZZZ_ANCHOR.y + f.y;
  return { opacity: f.opacity, left, right: left + size, top: bottom - size, bottom };
}

describe("sleep marks", () => {
  it("keep every visible letter inside the window (the scene) over a whole cycle of all three", () => {
    let topmost = Infinity;
    let visible = 0;
    for (let ms = 0; ms <= 2 * ZZZ_STAGGER_MS + ZZZ_CYCLE_MS; ms += 5) {
      for (const i of [0, 1, 2]) {
        const b = box(i, ms);
        if (b.opacity <= 0) continue;
        visible++;
        topmost = Math.min(topmost, b.top);
        expect(b.left).toBeGreaterThanOrEqual(0);
        expect(b.right).toBeLessThanOrEqual(SCENE_WIDTH);
        expect(b.bottom).toBeLessThanOrEqual(SCENE_HEIGHT);
        expect(b.top, `letter ${i} at ${ms} ms`).toBeGreaterThanOrEqual(0);
      }
    }
    expect(visible).toBeGreaterThan(1000);
    // They still rise most of the way to the top: a letter ends near the window's edge.
    expect(topmost).toBeLessThan(8);
  });

  it("rise up and to the right while they grow, and fade out at the end of the cycle", () => {
    const start = box(0, 1);
    const late = box(0, 0.95 * ZZZ_CYCLE_MS);
    expect(late.top).toBeLessThan(start.top - 50);
    expect(late.left).toBeGreaterThan(start.left + 40);
    expect(late.bottom - late.top).toBeGreaterThan(2.5 * (start.bottom - start.top));
    expect(late.opacity).toBeLessThan(0.2);
    expect(markFrame(0, 0.7 * ZZZ_CYCLE_MS).opacity).toBeCloseTo(0.85, 6);
  });
});
