import { describe, expect, it } from "vitest";
import { embedAction } from "./embedMessage";

// Origins are only compared, so any two different texts stand for two origins.
const ORIGIN = "page-origin";
const FOREIGN = "another-origin";

describe("embedAction", () => {
  it.each([
    [{ mb: "key", type: "keydown", code: "KeyA", key: "a" }, { mb: "key", type: "keydown", code: "KeyA", key: "a" }],
    [{ mb: "key", type: "keyup", code: "KeyA" }, { mb: "key", type: "keyup", code: "KeyA", key: "" }],
    [{ mb: "key", type: "keydown", code: 7, key: 7 }, { mb: "key", type: "keydown", code: "7", key: "7" }],
    [
      { mb: "mouse", type: "mousemove", x: 40, y: 25.5, button: 0 },
      { mb: "mouse", type: "mousemove", x: 40, y: 25.5, button: 0 },
    ],
    [{ mb: "mouse", type: "mousedown", x: 1, y: 2, button: 2 }, { mb: "mouse", type: "mousedown", x: 1, y: 2, button: 2 }],
    [{ mb: "mouse", type: "mousedown", x: 1, y: 2, button: "2" }, { mb: "mouse", type: "mousedown", x: 1, y: 2, button: 2 }],
    [{ mb: "mouse", type: "mouseup", x: 1, y: 2, button: "abc" }, { mb: "mouse", type: "mouseup", x: 1, y: 2, button: 0 }],
    [{ mb: "mouse", type: "mouseup", x: 1, y: 2 }, { mb: "mouse", type: "mouseup", x: 1, y: 2, button: 0 }],
    [{ mb: "mouse", type: "mouseup", button: true }, { mb: "mouse", type: "mouseup", x: 0, y: 0, button: 0 }],
    [{ mb: "mouse", type: "mousemove", x: Infinity, y: "9", button: NaN }, { mb: "mouse", type: "mousemove", x: 0, y: 9, button: 0 }],
    [{ mb: "demo", name: "boop" }, { mb: "demo", name: "boop" }],
    [{ mb: "demo", name: "no-such-action" }, { mb: "demo", name: "no-such-action" }],
    [{ mb: "animal", animal: "dog" }, { mb: "animal", animal: "dog" }],
    [{ mb: "animal", animal: 42 }, { mb: "animal", animal: "42" }],
  ])("%j is read as %j", (data, action) => {
    expect(embedAction(ORIGIN, ORIGIN, data)).toEqual(action);
  });

  const hostile = {
    toString() {
      throw new Error("no text here");
    },
  };
  const throwingGetter = Object.defineProperty({}, "mb", {
    get() {
      throw new Error("no mb here");
    },
  });

  it.each([
    ["null", null],
    ["undefined", undefined],
    ["text", "key"],
    ["a number", 3],
    ["an array", ["key", "keydown"]],
    ["an object without mb", { type: "keydown", code: "KeyA", key: "a" }],
    ["an unknown mb", { mb: "wheel", dy: 1 }],
    ["an mb of another case", { mb: "KEY", type: "keydown", code: "KeyA" }],
    ["a key without type", { mb: "key", code: "KeyA", key: "a" }],
    ["a key without code", { mb: "key", type: "keydown", key: "a" }],
    ["a key with an empty type", { mb: "key", type: "", code: "KeyA" }],
    ["a mouse event without type", { mb: "mouse", x: 1, y: 2 }],
    ["a demo without name", { mb: "demo" }],
    ["an animal of null", { mb: "animal", animal: null }],
    ["a type whose text throws", { mb: "key", type: hostile, code: "KeyA" }],
    ["an animal whose text throws", { mb: "animal", animal: hostile }],
    ["an mb getter that throws", throwingGetter],
  ])("%s is ignored", (_what, data) => {
    expect(embedAction(ORIGIN, ORIGIN, data)).toBeNull();
  });

  it.each([FOREIGN, "null", ""])("a message from origin %j is ignored however well formed", (origin) => {
    expect(embedAction(origin, ORIGIN, { mb: "animal", animal: "dog" })).toBeNull();
  });
});
