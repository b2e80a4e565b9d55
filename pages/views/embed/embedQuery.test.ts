import { describe, expect, it } from "vitest";
import { readEmbedQuery } from "./embedQuery";

describe("readEmbedQuery", () => {
  it.each([
    ["?view=embed&animal=bunny&sleep=30", "bunny", 30],
    ["?view=embed&sleep=abc", "cat", 15],
    ["?view=embed&animal=dog&sleep=0", "dog", 15],
    ["?view=embed&sleep=", "cat", 15],
    ["?view=embed&animal=dog", "dog", 15],
    ["?sleep=12.5", "cat", 12.5],
    ["", "cat", 15],
  ])("%j gives the %s napping after %s s", (search, animal, napSec) => {
    expect(readEmbedQuery(search)).toEqual({ animal, napSec });
  });
});
