import { describe, expect, it, vi } from "vitest";
import { FakeHost } from "./testing/fake-host";
import { createPageBridge } from "./page";
import type { InvokeResult, MimbleBridge, PageBridge } from "./types";
import {
  closeWindow,
  focusWindow,
  onWindowMoved,
  outerPosition,
  scaleFactor,
  setInputRegion,
  setWindowPosition,
  setWindowSize,
  startWindowDrag,
  windowPlacement,
} from "./window";

function hosted(host: MimbleBridge): PageBridge {
  return createPageBridge({ host, localEvents: new EventTarget() });
}

function standalone(target = new EventTarget()): PageBridge {
  return createPageBridge({ host: null, localEvents: target });
}

/** A host object whose every method fails in the given way. */
function brokenHost(how: "throw" | "reject"): MimbleBridge {
  const fail = () => {
    if (how === "throw") throw new Error("bridge gone");
    return Promise.reject(new Error("bridge gone"));
  };
  return {
    label: "main",
    invoke: fail as MimbleBridge["invoke"],
    listen: () => {
      throw new Error("bridge gone");
    },
    emit: () => {
      throw new Error("bridge gone");
    },
  };
}

describe("mode and label", () => {
  it.each([
    { name: "host present", host: new FakeHost("dashboard"), hostedMode: true, label: "dashboard" },
    { name: "host with odd label", host: Object.assign(new FakeHost(), { label: 5 as unknown as string }), hostedMode: true, label: "" },
    { name: "no host", host: null, hostedMode: false, label: null },
  ] as Array<{ name: string; host: MimbleBridge | null; hostedMode: boolean; label: string | null }>)(
    "$name",
    ({ host, hostedMode, label }) => {
    const bridge = createPageBridge({ host, localEvents: new EventTarget() });
    expect(bridge.hosted).toBe(hostedMode);
    expect(bridge.label).toBe(label);
    },
  );
});

describe("hosted invoke", () => {
  it.each<{ cmd: string; args: object | undefined; answer: () => unknown; expected: InvokeResult }>([
    { cmd: "is_hidden", args: undefined, answer: () => true, expected: { ok: true, value: true } },
    { cmd: "set_locked", args: { locked: true }, answer: () => null, expected: { ok: true, value: null } },
    {
      cmd: "open_dashboard",
      args: undefined,
      answer: () => Promise.reject("open_dashboard: window failed"),
      expected: { ok: false, error: "open_dashboard: window failed" },
    },
    {
      cmd: "set_hidden",
      args: { hidden: 1 },
      answer: () => Promise.reject(new Error("set_hidden: hidden must be a boolean")),
      expected: { ok: false, error: "set_hidden: hidden must be a boolean" },
    },
  ])("$cmd passes its arguments through and reports $expected.ok", async ({ cmd, args, answer, expected }) => {
    const host = new FakeHost("main", { [cmd]: answer });
    const result = await hosted(host).invoke(cmd, args);
    expect(result).toEqual(expected);
    expect(host.invokes()).toEqual([args === undefined ? { cmd } : { cmd, args }]);
  });

  it("turns an unknown command into a failed result", async () => {
    expect(await hosted(new FakeHost()).invoke("nope")).toEqual({ ok: false, error: "unknown command: nope" });
  });
});

describe("failures of the host object never escape", () => {
  it.each(["throw", "reject"] as const)("host methods that %s", async (how) => {
    const unhandled = vi.fn();
    process.on("unhandledRejection", unhandled);
    try {
      const bridge = hosted(brokenHost(how));
      const result = await bridge.invoke("is_hidden");
      expect(result).toEqual({ ok: false, error: "bridge gone" });
      const unlisten = bridge.listen("pet-hidden", () => {});
      expect(() => unlisten()).not.toThrow();
      expect(() => bridge.emit("pet-demo", "boop")).not.toThrow();
      await new Promise((r) => setTimeout(r, 0));
      expect(unhandled).not.toHaveBeenCalled();
    } finally {
      process.off("unhandledRejection", unhandled);
    }
  });

  it("an unlisten that throws, or is not a function, is harmless and runs once", () => {
    const stop = vi.fn(() => {
      throw new Error("already gone");
    });
    const host = { ...brokenHost("reject"), listen: () => stop };
    const unlisten = hosted(host).listen("x", () => {});
    unlisten();
    unlisten();
    expect(stop).toHaveBeenCalledTimes(1);
    const odd = { ...brokenHost("reject"), listen: () => 42 as unknown as () => void };
    expect(() => hosted(odd).listen("x", () => {})()).not.toThrow();
  });

  it("a handler that throws does not stop delivery to the others", () => {
    const errors = vi.spyOn(console, "error").mockImplementation(() => {});
    const host = new FakeHost();
    const bridge = hosted(host);
    const seen: unknown[] = [];
    bridge.listen("pet-demo", () => {
      throw new Error("bad handler");
    });
    bridge.listen("pet-demo", (p) => seen.push(p));
    host.deliver("pet-demo", "wake");
    expect(seen).toEqual(["wake"]);
    expect(errors).toHaveBeenCalledTimes(1);
    errors.mockRestore();
  });
});

describe("hosted events", () => {
  it("listen subscribes through the host, unlisten ends it, emit reaches the sender too", () => {
    const host = new FakeHost();
    const bridge = hosted(host);
    const seen: unknown[] = [];
    const unlisten = bridge.listen("settings-changed", (p) => seen.push(p));
    bridge.emit("settings-changed", { scale: 2 });
    host.deliver("settings-changed", { scale: 3 });
    unlisten();
    host.deliver("settings-changed", { scale: 4 });
    expect(seen).toEqual([{ scale: 2 }, { scale: 3 }]);
    expect(host.calls).toEqual([
      { kind: "listen", event: "settings-changed" },
      { kind: "emit", event: "settings-changed", payload: { scale: 2 } },
      { kind: "unlisten", event: "settings-changed" },
    ]);
  });
});

describe("standalone", () => {
  it("events travel within the page as CustomEvents carrying the payload", () => {
    const target = new EventTarget();
    const bridge = standalone(target);
    const seen: unknown[] = [];
    const raw: unknown[] = [];
    const unlisten = bridge.listen("pet-demo", (p) => seen.push(p));
    target.addEventListener("pet-demo", (e) => raw.push((e as CustomEvent).detail));
    bridge.emit("pet-demo", "boop");
    target.dispatchEvent(new CustomEvent("pet-demo", { detail: "nap" }));
    bridge.emit("other", "ignored");
    unlisten();
    bridge.emit("pet-demo", "wake");
    expect(seen).toEqual(["boop", "nap"]);
    expect(raw).toEqual(["boop", "nap", "wake"]);
  });

  it("events of one page do not reach another page's channel", () => {
    const a = standalone();
    const b = standalone();
    const seen = vi.fn();
    b.listen("pet-demo", seen);
    a.emit("pet-demo", "boop");
    expect(seen).not.toHaveBeenCalled();
  });

  it.each(["is_hidden", "set_locked", "window_set_size"])("command %s fails as a value", async (cmd) => {
    const result = await standalone().invoke(cmd, {});
    expect(result.ok).toBe(false);
    expect(result.ok === false && result.error).toContain(cmd);
  });
});

describe("window operations, hosted", () => {
  const answers = {
    window_set_size: () => null,
    window_set_position: () => null,
    window_set_input_region: () => null,
    window_start_drag: () => null,
    window_focus: () => null,
    window_close: () => null,
  };

  it.each([
    { name: "set size", run: (b: PageBridge) => setWindowSize(453, 403, b), call: { cmd: "window_set_size", args: { width: 453, height: 403 } } },
    {
      name: "set size about the bottom centre",
      run: (b: PageBridge) => setWindowSize(453, 403, b, { x: 0.5, y: 1 }),
      call: { cmd: "window_set_size", args: { width: 453, height: 403, anchor: { x: 0.5, y: 1 } } },
    },
    {
      name: "set size about no point a window has: the corner",
      run: (b: PageBridge) => setWindowSize(453, 403, b, { x: 2, y: Number.NaN }),
      call: { cmd: "window_set_size", args: { width: 453, height: 403 } },
    },
    {
      name: "set position, in whole pixels",
      run: (b: PageBridge) => setWindowPosition({ x: -1919.6, y: 40.2 }, b),
      call: { cmd: "window_set_position", args: { x: -1920, y: 40 } },
    },
    {
      name: "set the input region",
      run: (b: PageBridge) => setInputRegion([{ x: 1, y: 2, width: 3, height: 4 }], b),
      call: { cmd: "window_set_input_region", args: { rects: [{ x: 1, y: 2, width: 3, height: 4 }] } },
    },
    { name: "start drag", run: (b: PageBridge) => startWindowDrag(b), call: { cmd: "window_start_drag" } },
    { name: "focus", run: (b: PageBridge) => focusWindow(b), call: { cmd: "window_focus" } },
    { name: "close", run: (b: PageBridge) => closeWindow(b), call: { cmd: "window_close" } },
  ])("$name sends exactly one command and reports success", async ({ run, call }) => {
    const host = new FakeHost("main", { ...answers });
    expect(await run(hosted(host))).toBe(true);
    expect(host.invokes()).toEqual([call]);
  });

  it.each([
    [Number.NaN, 322],
    [362, Number.POSITIVE_INFINITY],
    [0, 322],
    [362, -1],
  ])("a size of %s x %s is never sent", async (w, h) => {
    const host = new FakeHost("main", { ...answers });
    expect(await setWindowSize(w, h, hosted(host))).toBe(false);
    expect(host.invokes()).toEqual([]);
  });

  it("a position that is no number is never sent", async () => {
    const host = new FakeHost("main", { ...answers });
    expect(await setWindowPosition({ x: Number.NaN, y: 0 }, hosted(host))).toBe(false);
    expect(host.invokes()).toEqual([]);
  });

  it.each([
    {
      answer: { x: -1920, y: 40, scale: 2, monitors: "1920x1080+0+0*" },
      expected: { x: -1920, y: 40, scale: 2, monitors: "1920x1080+0+0*" },
    },
    { answer: { x: 1, y: 2, scale: 1 }, expected: { x: 1, y: 2, scale: 1, monitors: "" } },
    { answer: { x: 1, y: 2, scale: 1, monitors: "x".repeat(600) }, expected: { x: 1, y: 2, scale: 1, monitors: "" } },
    { answer: { x: 1, y: 2 }, expected: null },
    { answer: "here", expected: null },
  ])("the window's place $answer gives $expected", async ({ answer, expected }) => {
    const host = new FakeHost("main", { window_outer_position: () => answer });
    expect(await windowPlacement(hosted(host))).toEqual(expected);
  });

  it.each([
    { answer: { x: -1920, y: 40 }, expected: { x: -1920, y: 40 } },
    { answer: { x: 10 }, expected: null },
    { answer: { x: "10", y: 2 }, expected: null },
    { answer: null, expected: null },
    { answer: [1, 2], expected: null },
  ])("outer position $answer gives $expected", async ({ answer, expected }) => {
    const host = new FakeHost("main", { window_outer_position: () => answer });
    expect(await outerPosition(hosted(host))).toEqual(expected);
  });

  it.each([
    { answer: 1.5, expected: 1.5 },
    { answer: 0, expected: null },
    { answer: "2", expected: null },
    { answer: Number.NaN, expected: null },
  ])("scale factor $answer gives $expected", async ({ answer, expected }) => {
    const host = new FakeHost("main", { window_scale_factor: () => answer });
    expect(await scaleFactor(hosted(host))).toBe(expected);
  });

  it("failed queries give null and failed operations false", async () => {
    const bridge = hosted(new FakeHost("main", {}));
    expect(await outerPosition(bridge)).toBeNull();
    expect(await scaleFactor(bridge)).toBeNull();
    expect(await setWindowSize(362, 322, bridge)).toBe(false);
    expect(await startWindowDrag(bridge)).toBe(false);
    expect(await focusWindow(bridge)).toBe(false);
  });

  it("window-moved notifications reach the handler with their place until unsubscribed", () => {
    const host = new FakeHost();
    const moved = vi.fn();
    const unlisten = onWindowMoved(moved, hosted(host));
    host.deliver("window-moved", { x: 5, y: 6, scale: 1, monitors: "a" });
    host.deliver("window-moved", { x: -1920, y: 0, scale: 1.5, extra: true });
    unlisten();
    host.deliver("window-moved", { x: 7, y: 8, scale: 1 });
    expect(moved.mock.calls).toEqual([
      [{ x: 5, y: 6, scale: 1, monitors: "a" }],
      [{ x: -1920, y: 0, scale: 1.5, monitors: "" }],
    ]);
    expect(host.listenerCount("window-moved")).toBe(0);
  });

  it.each([
    null,
    "nonsense",
    [5, 6, 1],
    { x: 5, y: 6 },
    { x: 5, scale: 1 },
    { y: 6, scale: 1 },
    { x: "5", y: 6, scale: 1 },
    { x: Number.NaN, y: 6, scale: 1 },
    { x: 5, y: Number.NEGATIVE_INFINITY, scale: 1 },
    { x: 5, y: 6, scale: 0 },
    { x: 5, y: 6, scale: -2 },
    { x: 5, y: 6, scale: Number.POSITIVE_INFINITY },
    { x: 5, y: 6, scale: "2" },
  ])("a window-moved payload %j that is no whole place never reaches the handler", (payload) => {
    const host = new FakeHost();
    const moved = vi.fn();
    onWindowMoved(moved, hosted(host));
    host.deliver("window-moved", payload);
    expect(moved).not.toHaveBeenCalled();
  });
});

describe("window operations, standalone", () => {
  it("do nothing and report failure", async () => {
    const target = new EventTarget();
    const bridge = standalone(target);
    expect(await setWindowSize(362, 322, bridge)).toBe(false);
    expect(await setWindowPosition({ x: 1, y: 2 }, bridge)).toBe(false);
    expect(await setInputRegion([], bridge)).toBe(false);
    expect(await startWindowDrag(bridge)).toBe(false);
    expect(await focusWindow(bridge)).toBe(false);
    expect(await closeWindow(bridge)).toBe(false);
    expect(await outerPosition(bridge)).toBeNull();
    expect(await windowPlacement(bridge)).toBeNull();
    expect(await scaleFactor(bridge)).toBeNull();
    const moved = vi.fn();
    onWindowMoved(moved, bridge);
    target.dispatchEvent(new CustomEvent("window-moved"));
    expect(moved).not.toHaveBeenCalled();
  });
});
