import { describe, expect, it } from "vitest";
import type { Mood } from "../../engine/pose";
import { onSleepGrid, SLEEP_STEP_MS, STEP_OPACITY, STEP_PX, stepsMoved } from "./writeSteps";

const pace = (mood: Mood) => ({ mood, eyes: "open" as const, habit: null });

describe("the sleep grid", () => {
  it.each([
    // mood, asked for, written at
    ["asleep", 0, 0],
    ["asleep", 1, SLEEP_STEP_MS],
    ["asleep", SLEEP_STEP_MS, SLEEP_STEP_MS],
    ["asleep", 5 * SLEEP_STEP_MS + 0.01, 6 * SLEEP_STEP_MS],
    ["asleep", Infinity, Infinity],
    ["calm", 1, 1],
    ["busy", 5 * SLEEP_STEP_MS + 0.01, 5 * SLEEP_STEP_MS + 0.01],
  ] as const)("%s, a write asked for at %d ms falls at %d ms", (mood, t, at) => {
    expect(onSleepGrid(t, pace(mood))).toBe(at);
  });
});

describe("steps moved", () => {
  it.each([
    // scene units, opacity change, device pixels per unit -> steps
    [STEP_PX, 0, 1, 1],
    [STEP_PX, 0, 2, 2],
    [0.1, 0, 1, 0.2],
    [0, STEP_OPACITY, 1, 1],
    [0, -2 * STEP_OPACITY, 1, 2],
    // whichever is further
    [3 * STEP_PX, STEP_OPACITY, 1, 3],
    [0.1, 3 * STEP_OPACITY, 1, 3],
  ])("%d units and %d of opacity at %d px a unit: %d steps", (units, opacity, px, steps) => {
    expect(stepsMoved(units, opacity, px)).toBeCloseTo(steps, 12);
  });
});
