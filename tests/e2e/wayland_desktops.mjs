// Scenarios of the running program on KDE's compositor (KWin) and a wlroots one (sway), run
// headless with XWayland (compositors.mjs), the compositor named by MIMBLE_E2E_COMPOSITOR.
// There the pet is a layer surface of GTK's Wayland backend: above every window, in no window
// list, click-through onto native Wayland windows, and dragged by the program itself. Then
// the same pet on XWayland, as a user gets it with GDK_BACKEND=x11. Input comes from a
// stand-in mouse (wayland_pointer.c); a plain native window (wayland_window.c) lies beneath.
import { execFileSync, spawn } from "node:child_process";
import { join } from "node:path";
import { App, WORK, assert, assertEqual, finish, mappedWindow, run, scenario, until, windowInfo, windowsByRole } from "./harness.mjs";
import { startKwin, startSway } from "./compositors.mjs";

const COMPOSITOR = process.env.MIMBLE_E2E_COMPOSITOR;
const session = COMPOSITOR === "kwin" ? await startKwin(WORK) : await startSway(WORK);
const C = session.name;
// The desktop's two outputs side by side, the first one primary.
const FIRST = { x: 0, y: 0, width: 1280, height: 800 };
const SECOND = COMPOSITOR === "kwin" ? { x: 1280, y: 0, width: 1280, height: 800 } : { x: 1280, y: 0, width: 1024, height: 768 };
const desktop = { width: SECOND.x + SECOND.width, height: FIRST.height };
// A point of the pet's body, in its window: a press there starts the pet's drag.
const BODY = { x: 170, y: 200 };
const DATA = join(WORK, `data-${C}`);

// ---- the stand-in mouse ----------------------------------------------------------------------

function lineReader(proc) {
  let out = "";
  proc.stdout.on("data", (d) => (out += d));
  return () => out.split("\n").filter(Boolean);
}
const mouse = (() => {
  const proc = spawn(process.env.MIMBLE_WAYLAND_POINTER, [], { stdio: ["pipe", "pipe", "inherit"] });
  const lines = lineReader(proc);
  let answered = 0;
  return {
    proc,
    ready: () => until("the stand-in mouse", () => lines().includes("ready")),
    async send(command) {
      const before = answered;
      proc.stdin.write(`${command}\n`);
      const reply = await until(`the mouse's answer to ${command}`, () => {
        const replies = lines().filter((l) => l === "done" || l.startsWith("error"));
        return replies.length > before && replies[before];
      });
      answered = before + 1;
      assert(reply === "done", `${command}: ${reply}`);
    },
  };
})();
await mouse.ready();
const pointTo = (x, y) => mouse.send(`to ${x} ${y} ${desktop.width} ${desktop.height}`);
const LEFT = 272;  // the kernel's code of the left button

/** A plain native Wayland window, maximized: it lies beneath wherever the pet is. */
async function plainWindow(title) {
  const proc = spawn(process.env.MIMBLE_WAYLAND_WINDOW, [title], { stdio: ["pipe", "pipe", "inherit"] });
  const lines = lineReader(proc);
  await until("the plain window shown", () => lines().some((l) => l.startsWith("shown")), 20000);
  const shownAs = (width, height) => until(`the plain window at ${width} × ${height}`, () => lines().includes(`shown ${width} ${height}`));
  proc.stdin.write("maximized\n");
  return {
    presses: () => lines().filter((l) => l.startsWith("press")).length,
    fullScreen: async () => {
      proc.stdin.write("fullscreen\n");
      await shownAs(FIRST.width, FIRST.height);
    },
    close: () => proc.kill(),
    lines,
  };
}

/** An X11 program on XWayland, at `geometry`, that tells of every press, once the X server lists it. */
async function x11Program(geometry) {
  const proc = spawn("xev", ["-geometry", geometry, "-name", "an X11 program", "-event", "button"], { stdio: ["ignore", "pipe", "ignore"] });
  const lines = lineReader(proc);
  await until("the X11 program on XWayland", () => {
    try {
      return run("xdotool", "search", "--name", "^an X11 program$");
    } catch {
      return false;
    }
  }, 20000);
  return { presses: () => lines().filter((l) => l.startsWith("ButtonPress event")).length, close: () => proc.kill() };
}

/** The colour sway shows at (x, y) of the desktop, as [r, g, b] (grim's picture of it). */
function pixel(x, y) {
  const ppm = execFileSync("grim", ["-g", `${x},${y} 1x1`, "-t", "ppm", "-"]);
  return [...ppm.subarray(ppm.length - 3)];
}
const PLAIN_BLUE = [0x20, 0x60, 0xc0];  // the plain window's colour

/** The windows the compositor lists for taskbars: [{ skipTaskbar, active, appId, title }]. */
function windowList() {
  return run(process.env.MIMBLE_WAYLAND_WINDOW_LIST).split("\n").filter((l) => l.startsWith("window ")).map((l) => {
    const [flags, appId, title] = l.slice("window ".length).split("\t");
    const [skipTaskbar, active] = flags.split(" ");
    return { skipTaskbar: skipTaskbar === "1", active: active === "1", appId, title };
  });
}
// The pet's window and the dashboard's are both titled so.
const isMimble = (w) => w.title === "Mimble" && w.appId !== "mimble-test-window";
// The window a taskbar shows: KWin lists windows the taskbar skips too, with the flag set.
const onTaskbar = (w) => !w.skipTaskbar;

// ---- the program -----------------------------------------------------------------------------

let app;
async function startApp(env = {}) {
  app = new App({ XDG_DATA_HOME: DATA, ...env });
  await app.loaded("main");
  await until("the pet drawn", () => app.eval("main", "return !!document.querySelector('.scene .mb-drawing');"), 20000);
}
async function stopApp() {
  await app.stop();
  app = undefined;
}
async function running() {
  if (!app) await startApp();
}
const place = async () => {
  const { x, y } = await app.eval("main", "return await window.__MIMBLE__.invoke('window_outer_position');");
  return { x, y };
};
async function putPet(x, y) {
  await app.eval("main", `return await window.__MIMBLE__.invoke('window_set_position', {x: ${x}, y: ${y}});`);
  await until(`the pet at ${x}, ${y}`, async () => {
    const at = await place();
    return at.x === x && at.y === y;
  });
}
const invoke = (command, args) => app.eval("main", `return await window.__MIMBLE__.invoke('${command}', ${JSON.stringify(args)});`);

/** A click at `point` of the pet at `at`; pageHadPress(the mark it returns) tells whether the page had it. */
async function clickPet(at, point = BODY) {
  await pointTo(at.x + point.x, at.y + point.y);
  const mark = app.mark();
  await mouse.send(`press ${LEFT}`);
  await mouse.send(`release ${LEFT}`);
  return mark;
}
const pageHadPress = (mark) => app.since(mark, (e) => e.k === "dom" && e.type === "mousedown").length > 0;

/** A click at `point` of the pet at `at` that reaches the window `beneath` and not the page. */
function clickGoesThrough(what, beneath, at, point = BODY) {
  return until(what, async () => {
    const before = beneath.presses();
    const mark = await clickPet(at, point);
    await settle();
    return beneath.presses() > before && !pageHadPress(mark);
  });
}

/** The pet where the compositor shows it: a click on its body reaches its page. */
async function petShownAt(at) {
  await until(`the pet taking a click at ${at.x}, ${at.y}`, async () => pageHadPress(await clickPet(at)) || (await settle(), false));
}
const settle = () => new Promise((resolve) => setTimeout(resolve, 100));

/**
 * A press on the pet's body, dragged by (dx, dy) in four steps of the mouse, and released;
 * `where` tells where the pet is (where the program says, by default).
 */
async function drag(dx, dy, where = place) {
  const at = await where();
  await pointTo(at.x + BODY.x, at.y + BODY.y);
  const mark = app.mark();
  await mouse.send(`press ${LEFT}`);
  await until("the press on the page", () => pageHadPress(mark));
  // The page asks for the drag as it sees the press; the host follows the mouse from there.
  await settle();
  for (let step = 0; step < 4; step++) {
    await mouse.send(`move ${dx / 4} ${dy / 4}`);
    await settle();
  }
  await mouse.send(`release ${LEFT}`);
}

// ---- the layer-shell pet ---------------------------------------------------------------------

await scenario(`${C}: the pet is a layer surface at its size, in no window list; the dashboard is a Wayland window that is`, async () => {
  const window = await plainWindow("an editor");
  try {
    await until("the editor active", () => windowList().find((w) => w.title === "an editor")?.active);
    await running();
    assertEqual(await app.eval("main", "return [window.innerWidth, window.innerHeight];"), [362, 322], "the pet's size");
    const listed = await until("the plain window listed", () => {
      const list = windowList();
      return list.some((w) => w.title === "an editor" && onTaskbar(w)) && list;
    });
    assertEqual(listed.filter(isMimble), [], "the pet in the window list");
    // Shown, the pet took no focus from the window that had it.
    assert(listed.find((w) => w.title === "an editor").active, `the editor still active: ${JSON.stringify(listed)}`);
    await petShownAt(await place());
    // sway leaves the focus where it is when the pet is clicked too; KWin takes it from every
    // window when a surface that takes no keyboard is clicked, whichever program made it.
    if (COMPOSITOR === "sway") assert(windowList().find((w) => w.title === "an editor").active, "the editor active after a click on the pet");
    assertEqual(windowsByRole().main, undefined, "no pet window on XWayland");
    await invoke("open_dashboard", {});
    await app.loaded("dashboard");
    assertEqual(windowsByRole().dashboard, undefined, "no dashboard on XWayland");
    await until("the dashboard in the window list", () => windowList().some((w) => isMimble(w) && onTaskbar(w)));
    await app.probe("close", ["dashboard"]);
    await until("the dashboard closed", () => !windowList().some(isMimble));
  } finally {
    window.close();
  }
});

await scenario(`${C}: the pet stays above a raised window and a full-screen one`, async () => {
  await running();
  await putPet(500, 300);
  const window = await plainWindow("a full-screen program");
  try {
    await petShownAt({ x: 500, y: 300 });
    assertEqual(window.presses(), 0, "presses on the window beneath");
    if (COMPOSITOR === "sway") {
      // Transparent around the drawing: the window beneath shows through an empty corner.
      await until("the window beneath seen through the pet's empty corner", () =>
        JSON.stringify(pixel(500 + 8, 300 + 8)) === JSON.stringify(PLAIN_BLUE));
      assert(JSON.stringify(pixel(500 + BODY.x, 300 + BODY.y)) !== JSON.stringify(PLAIN_BLUE), "the pet's body drawn over it");
    }
    await window.fullScreen();
    await petShownAt({ x: 500, y: 300 });
    assertEqual(window.presses(), 0, "presses on the full-screen window beneath");
    if (COMPOSITOR === "sway") {
      assert(JSON.stringify(pixel(500 + BODY.x, 300 + BODY.y)) !== JSON.stringify(PLAIN_BLUE), "the pet drawn over the full-screen window");
    }
  } finally {
    window.close();
  }
});

await scenario(`${C}: locked, a click on the pet reaches the native Wayland window beneath`, async () => {
  await running();
  await putPet(500, 300);
  const window = await plainWindow("a native window");
  try {
    await petShownAt({ x: 500, y: 300 });
    await invoke("set_locked", { locked: true });
    await clickGoesThrough("the click on the window beneath", window, { x: 500, y: 300 });
    await invoke("set_locked", { locked: false });
    await petShownAt({ x: 500, y: 300 });
    // Unlocked, only the drawn pet takes the pointer: a corner of its window is empty.
    await clickGoesThrough("a click on an empty corner reaching the window beneath", window, { x: 500, y: 300 }, { x: 8, y: 8 });
  } finally {
    window.close();
  }
});

await scenario(`${C}: locked, a click on the pet reaches the X11 window beneath`, async () => {
  await running();
  await putPet(500, 300);
  // Covering the output.
  const program = await x11Program(`${FIRST.width}x${FIRST.height}+0+0`);
  try {
    await petShownAt({ x: 500, y: 300 });
    await invoke("set_locked", { locked: true });
    await clickGoesThrough("the click on the X11 window beneath", program, { x: 500, y: 300 });
  } finally {
    await invoke("set_locked", { locked: false });
    program.close();
  }
});

await scenario(`${C}: the pointer's positions and the pet's place count from the same corner`, async () => {
  await running();
  await putPet(700, 200);
  // Beneath the pointer, where XWayland knows where the pointer is.
  const program = await x11Program(`${FIRST.width}x${FIRST.height}+0+0`);
  try {
    const move = await until("a move at 300, 600 on the page", async () => {
      await pointTo(290, 590);
      const mark = app.mark();
      await mouse.send("move 10 10");
      await settle();
      return app.pageEvents(mark, "main", "pet-input").find((p) => p.type === "move" && p.x === 300 && p.y === 600);
    });
    assertEqual([move.x, move.y], [300, 600], "the pointer's position");
    assertEqual(await place(), { x: 700, y: 200 }, "the pet's place");
  } finally {
    program.close();
  }
});

await scenario(`${C}: Ctrl + wheel over the pet resizes it, though the pet never has the keyboard's focus`, async () => {
  await running();
  await putPet(500, 300);
  // Another program has the keyboard's focus: the pet is told no modifiers. The Ctrl key goes
  // to the session's X server, which the hook hears.
  const program = await x11Program("300x200+0+0");
  try {
    await petShownAt({ x: 500, y: 300 });
    const size = () => app.eval("main", "return window.innerWidth;");
    // One notch over the pet's body, the pet then at a size other than `from`.
    const notch = async (notches, from) => {
      const at = await place();
      await pointTo(at.x + BODY.x, at.y + BODY.y);
      await mouse.send(`wheel ${notches}`);
      return until(`the pet resized from ${from}`, async () => {
        const now = await size();
        return now !== from && now;
      });
    };
    const before = await size();
    run("xdotool", "keydown", "ctrl");
    try {
      const grown = await notch(-1, before);
      assert(grown > before, `grown: ${grown} after ${before}`);
      assertEqual(await notch(1, grown), before, "back at its size");
    } finally {
      run("xdotool", "keyup", "ctrl");
    }
  } finally {
    program.close();
  }
});

await scenario(`${C}: the program's drag moves the pet by the mouse's travel, ten drags in a row`, async () => {
  await running();
  await putPet(600, 300);
  for (let i = 0; i < 10; i++) {
    const before = await place();
    const dx = i % 2 ? 60 : -60;
    const dy = i % 4 < 2 ? 20 : -20;
    await drag(dx, dy);
    await until(`drag ${i + 1} moved the pet by ${dx}, ${dy}`, async () => {
      const now = await place();
      return now.x - before.x === dx && now.y - before.y === dy;
    });
  }
  await petShownAt(await place());
});

await scenario(`${C}: hiding and showing the pet, and a restart, keep its place`, async () => {
  await running();
  await putPet(300, 200);
  await invoke("set_hidden", { hidden: true });
  await until("the pet hidden", async () => !pageHadPress(await clickPet({ x: 300, y: 200 })));
  await invoke("set_hidden", { hidden: false });
  await petShownAt({ x: 300, y: 200 });
  assertEqual(await place(), { x: 300, y: 200 }, "shown again at");
  // The place is kept once the window settles there.
  await until("the place stored", () => app.eval("main",
    "return JSON.parse(localStorage.getItem('mimble.settings.v3')).places.some((p) => p.x === 300 && p.y === 200);"));
  await stopApp();
  await startApp();
  assertEqual(await place(), { x: 300, y: 200 }, "after a restart");
  await petShownAt({ x: 300, y: 200 });
});

await scenario(`${C}: put on the second output, the pet goes there`, async () => {
  await running();
  const there = { x: SECOND.x + 200, y: SECOND.y + 150 };
  const mark = app.mark();
  await putPet(there.x, there.y);
  // Told to the page in the desktop's coordinates, as the pointer's positions are.
  await until("window-moved to the second output", () =>
    app.pageEvents(mark, "main", "window-moved").some((p) => p.x === there.x && p.y === there.y));
  await petShownAt(there);
  // Dragged back over the edge: onto the first output, whole.
  await drag(-400, 0);
  const back = await until("the pet back on the first output", async () => {
    const at = await place();
    return at.x + 362 <= FIRST.width && at;
  });
  await petShownAt(back);
});

await scenario(`${C}: resized, the pet keeps the point asked for still and stays on the output`, async () => {
  await running();
  await putPet(600, 300);
  // Twice the size about its bottom-right corner: up and to the left by its own size.
  await invoke("window_set_size", { width: 724, height: 644, anchor: { x: 1, y: 1 } });
  await until("the pet at twice its size", async () =>
    JSON.stringify(await app.eval("main", "return [window.innerWidth, window.innerHeight];")) === "[724,644]");
  assertEqual(await place(), { x: 238, y: 0 }, "kept inside the output");
  await invoke("window_set_size", { width: 362, height: 322, anchor: { x: 0, y: 0 } });
  await until("the pet at its size", async () =>
    JSON.stringify(await app.eval("main", "return [window.innerWidth, window.innerHeight];")) === "[362,322]");
  assertEqual(await place(), { x: 238, y: 0 }, "the top-left corner kept");
  await petShownAt({ x: 238, y: 0 });
});

if (app) await stopApp();

if (COMPOSITOR === "sway") await scenario(`${C}: with no X server to reach, the pet still runs, and says that nothing is heard`, async () => {
  await startApp({ DISPLAY: null });
  try {
    await petShownAt(await place());
    await until("the line on standard error", () => app.stderr.includes("no X server can be reached"));
    const notices = await app.eval("main", "return await window.__MIMBLE__.invoke('list_notices');");
    assertEqual(notices.map((n) => n.id), ["input-devices"], "the notices a page reads");
    assert(/no X server/.test(notices[0].text), `the notice says why: ${notices[0].text}`);
  } finally {
    await stopApp();
  }
});

// ---- the pet on XWayland ----------------------------------------------------------------------

await scenario(`${C}, GDK_BACKEND=x11: the pet is a window on XWayland at its size`, async () => {
  await startApp({ GDK_BACKEND: "x11" });
  try {
    const pet = await until("the pet window on XWayland", () => windowsByRole().main?.[0], 20000);
    const info = await mappedWindow(pet);
    assertEqual([info.width, info.height], [362, 322], "pet window size");
    // KWin keeps it off the taskbar; sway's list has no such flag, and shows it.
    if (COMPOSITOR === "kwin") {
      await until("the pet listed as one the taskbar skips", () => windowList().some((w) => isMimble(w) && w.skipTaskbar));
    }
  } finally {
    await stopApp();
  }
});

// sway places every X11 window it maps itself, in the middle of the output.
if (COMPOSITOR === "kwin") await scenario(`${C}, GDK_BACKEND=x11: the pet on XWayland stays above a maximized window`, async () => {
  await startApp({ GDK_BACKEND: "x11" });
  const window = await plainWindow("an editor");
  try {
    const pet = await until("the pet window on XWayland", () => windowsByRole().main?.[0], 20000);
    await mappedWindow(pet);
    await putPet(500, 300);
    await petShownAt({ x: 500, y: 300 });
    assertEqual(window.presses(), 0, "presses on the window beneath");
  } finally {
    window.close();
    await stopApp();
  }
});

if (COMPOSITOR === "kwin") await scenario(`${C}, GDK_BACKEND=x11: the pet on XWayland goes where it is put, and hiding and showing keep its place`, async () => {
  await startApp({ GDK_BACKEND: "x11" });
  try {
    const pet = await until("the pet window on XWayland", () => windowsByRole().main?.[0], 20000);
    await mappedWindow(pet);
    await putPet(400, 250);
    await until("the pet at 400, 250 on the X server", () => {
      const i = windowInfo(pet);
      return i.x === 400 && i.y === 250;
    });
    await invoke("set_hidden", { hidden: true });
    await until("the pet hidden", () => windowInfo(pet).mapState !== "IsViewable");
    await invoke("set_hidden", { hidden: false });
    await until("the pet shown at 400, 250", () => {
      const i = windowInfo(pet);
      return i.mapState === "IsViewable" && i.x === 400 && i.y === 250;
    });
  } finally {
    await stopApp();
  }
});

await scenario(`${C}, GDK_BACKEND=x11: the compositor's move drag takes the pet on XWayland by the mouse's travel, ten drags in a row`, async () => {
  await startApp({ GDK_BACKEND: "x11" });
  try {
    const pet = await until("the pet window on XWayland", () => windowsByRole().main?.[0], 20000);
    await mappedWindow(pet);
    // sway keeps it where it put it, in the middle of the output, whatever the program asks.
    if (COMPOSITOR === "kwin") await putPet(600, 300);
    const onServer = () => {
      const { x, y } = windowInfo(pet);
      return { x, y };
    };
    await petShownAt(onServer());
    for (let i = 0; i < 10; i++) {
      const before = windowInfo(pet);
      const dx = i % 2 ? 60 : -60;
      const dy = i % 4 < 2 ? 20 : -20;
      await drag(dx, dy, onServer);
      // By the mouse's travel, give or take KWin's pull towards nearby edges.
      await until(`drag ${i + 1} moved the pet by ${dx}, ${dy}`, () => {
        const now = windowInfo(pet);
        return Math.abs(now.x - before.x - dx) <= 12 && Math.abs(now.y - before.y - dy) <= 12;
      });
    }
  } finally {
    await stopApp();
  }
});

mouse.proc.kill();
session.stop();
finish(app);
