import { describe, expect, it } from "vitest";
import { napFormat } from "./napFormat";

describe("napFormat", () => {
  it.each([
    [10, "10s"],
    [45, "45s"],
    [59, "59s"],
    [60, "1m"],
    [65, "1m 5s"],
    [90, "1m 30s"],
    [125, "2m 5s"],
    [300, "5m"],
  ])("%i s reads %s", (seconds, text) => {
    expect(napFormat(seconds)).toBe(text);
  });
});
