import { describe, expect, it } from "vitest";
import { defaultSettings } from "./record";
import { repairSettings } from "./repair";

describe("repairSettings", () => {
  it.each<{ name: string; record: Record<string, unknown>; expected: Record<string, unknown> }>([
    // Stepping aside for full-screen programs: only a boolean stands.
    { name: "full-screen hiding missing", record: {}, expected: { hideDuringFullScreen: false } },
    { name: "full-screen hiding on", record: { hideDuringFullScreen: true }, expected: { hideDuringFullScreen: true } },
    { name: "full-screen hiding off", record: { hideDuringFullScreen: false }, expected: { hideDuringFullScreen: false } },
    { name: "full-screen hiding as a text", record: { hideDuringFullScreen: "true" }, expected: { hideDuringFullScreen: false } },
    { name: "full-screen hiding as a number", record: { hideDuringFullScreen: 1 }, expected: { hideDuringFullScreen: false } },
    { name: "full-screen hiding null", record: { hideDuringFullScreen: null }, expected: { hideDuringFullScreen: false } },
    // The other members as before: a wrong type gets the default, a right one stays.
    { name: "a text scale", record: { scale: "2", locked: true }, expected: { scale: 1, locked: true } },
    { name: "an infinite opacity", record: { opacity: Infinity }, expected: { opacity: 1 } },
    { name: "a member of another version", record: { theme: "dark" }, expected: { theme: "dark" } },
  ])("$name", ({ record, expected }) => {
    expect(repairSettings(record)).toEqual({ ...defaultSettings(), ...expected });
  });
});
