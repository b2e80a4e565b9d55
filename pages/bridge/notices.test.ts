import { describe, expect, it } from "vitest";
import { readNotices } from "./notices";

describe("readNotices", () => {
  const notice = { id: "settings", text: "Settings cannot be saved;", fix: "make the folder writable." };

  it.each([
    ["a list of notices", [notice, { ...notice, id: "page" }], 2],
    ["an empty list", [], 0],
    ["not a list", { 0: notice }, 0],
    ["null", null, 0],
    ["a member that is not a notice", [notice, "page"], 0],
    ["a notice without its fix", [{ id: "x", text: "y" }], 0],
    ["a text that is not a string", [{ ...notice, text: 3 }], 0],
    ["a text far longer than a line", [{ ...notice, text: "x".repeat(501) }], 0],
    ["far more notices than the host raises", Array(17).fill(notice), 0],
  ])("%s gives %#", (_, value, count) => {
    expect(readNotices(value)).toHaveLength(count as number);
  });

  it("keeps only the three texts", () => {
    expect(readNotices([{ ...notice, extra: { deep: true } }])).toEqual([notice]);
  });
});
