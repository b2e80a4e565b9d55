// Scenarios of the running program on a desktop as users have one: a real X server with two
// monitors side by side (desktop.sh), a window manager (MIMBLE_E2E_WM: openbox, or xfwm4 with
// its compositor), a panel along the bottom of the primary monitor and another program that
// holds the keyboard focus, as the editor the user types in does. Input goes in through XTEST.
import { spawn } from "node:child_process";
import { join } from "node:path";
import { setTimeout as sleep } from "node:timers/promises";
import {
  App,
  WORK,
  assert,
  assertEqual,
  finish,
  focusedWindow,
  lockChecked,
  run,
  scenario,
  startWatcher,
  trayService,
  until,
  windowInfo,
  windowsByRole,
  xdotool,
} from "./harness.mjs";

const WM = process.env.MIMBLE_E2E_WM;
const PANEL = process.env.MIMBLE_PANEL;
const INPUT_SHAPE = process.env.MIMBLE_INPUT_SHAPE;
const FULL_SCREEN = process.env.MIMBLE_FULL_SCREEN;
// The primary monitor, at the left, and its work area above the panel; the second monitor
// to its right.
const PRIMARY = { x: 0, y: 0, width: 1920, height: 1080 };
const PANEL_HEIGHT = 40;
const WORK_AREA = { x: 0, y: 0, width: 1920, height: 1080 - PANEL_HEIGHT };
const SECOND = { x: 1920, y: 0, width: 1920, height: 1080 };
// Points of the drawn cat at scale 1, from the window's top-left corner: on its body, on its
// head at rest, and on an empty corner.
const BODY = { x: 170, y: 200 };
const HEAD = { x: 170, y: 95 };
const CORNER = { x: 14, y: 14 };
// Keycodes by place (evdev): left of 1, right of the 0's neighbour, the space bar.
const TLDE = 49;
const AE12 = 21;
const SPACE = 65;
const AD06 = 29;

const children = [];
function start(cmd, args, options = {}) {
  const child = spawn(cmd, args, { stdio: ["ignore", "pipe", "pipe"], ...options });
  let out = "";
  child.stdout.on("data", (d) => (out += d));
  child.stderr.on("data", () => {});
  children.push(child);
  return { child, out: () => out };
}

// ---- the desktop -------------------------------------------------------------------------

const WINDOW_MANAGERS = {
  openbox: ["openbox", ["--sm-disable"]],
  xfwm4: ["xfwm4", ["--compositor=on", "--sm-client-disable"]],
};
assert(WINDOW_MANAGERS[WM], `MIMBLE_E2E_WM must name one of ${Object.keys(WINDOW_MANAGERS)}`);

// An X client that reports its pointer buttons on standard output (xev), at a place.
function client(name, x, y, width, height) {
  const xev = start("xev", ["-geometry", `${width}x${height}+${x}+${y}`, "-name", name, "-event", "button", "-event", "keyboard"]);
  return {
    ...xev,
    id: () => until(`the ${name} window`, () => {
      try {
        return xdotool("search", "--name", `^${name}$`).split("\n")[0];
      } catch {
        return null;
      }
    }),
    presses: () => (xev.out().match(/^ButtonPress event/gm) ?? []).length,
    keys: () => (xev.out().match(/^KeyPress event/gm) ?? []).length,
  };
}

// The program the user types in, holding the focus. It is shown before the window manager
// starts, which takes over the windows it finds: a window that asks to be shown while the
// window manager is starting up can be left unshown and unmanaged (openbox, now and then).
// Once the window manager has framed it, it manages the display, and the panel can reserve
// its place.
const editor = client("editor", 60, 60, 700, 500);
const editorId = String(Number(await editor.id()));
await until("the editor shown", () => windowInfo(editorId).mapState === "IsViewable");
start(...WINDOW_MANAGERS[WM]);
await until(`${WM} on the display`, () => /window id # 0x/.test(run("xprop", "-root", "_NET_SUPPORTING_WM_CHECK")), 20000);
await until(`${WM} managing the editor`, () => /=/.test(run("xprop", "-id", editorId, "_NET_FRAME_EXTENTS")), 20000);
const panel = start(PANEL, [String(PRIMARY.x), String(PRIMARY.height - PANEL_HEIGHT), String(PRIMARY.width), String(PANEL_HEIGHT)]);
await until("the panel", () => panel.out().includes("ready"));
await until("the work area above the panel", () =>
  run("xprop", "-root", "_NET_WORKAREA").includes(`0, 0, 3840, ${PRIMARY.height - PANEL_HEIGHT}`), 10000);
xdotool("windowactivate", "--sync", editorId);
await until("the editor focused", () => focusedWindow() === editorId);

// ---- the program and its pet -------------------------------------------------------------

const DATA = join(WORK, `data-${WM}`);
let app;
let pet;
const petInfo = () => windowInfo(pet);
async function startApp(env = {}) {
  app = new App({ XDG_DATA_HOME: DATA, ...env });
  await app.loaded("main");
  pet = await until("the pet window", () => windowsByRole().main?.[0], NEW_WINDOW_MS);
  await until("the pet shown", () => petInfo().mapState === "IsViewable", NEW_WINDOW_MS);
  // The scene is drawn once the window is back in its place.
  await until("the pet drawn", () => app.eval("main", "return !!document.querySelector('.scene .mb-drawing');"), NEW_WINDOW_MS);
}
async function stopApp() {
  await app.stop();
  app = undefined;
  await until("the pet window gone", () => !windowsByRole().main);
}
// Each scenario runs alone as well as after the others.
async function running() {
  if (!app) await startApp();
  await closeDashboard();
}
const at = (point, info = petInfo()) => [String(info.x + point.x), String(info.y + point.y)];
const inside = (r, area) => r.x >= area.x && r.y >= area.y && r.x + r.width <= area.x + area.width && r.y + r.height <= area.y + area.height;
const overlaps = (a, b) => a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;

/**
 * Moves the pointer over `point` of the pet once its window takes the pointer there. The
 * window's input shape follows the drawing a moment later (after a resize, say), and a press
 * outside it goes to what lies beneath: under openbox a right press on the bare desktop opens
 * the root menu, which then holds the pointer.
 */
async function pointAt(point) {
  await until(`the pet taking the pointer at ${point.x}, ${point.y}`, () =>
    run(INPUT_SHAPE, pet, String(point.x), String(point.y)) === "in");
  xdotool("mousemove", ...at(point));
}

/** A press on the pet at `point`, dragged by (dx, dy) in steps, and released. */
async function drag(point, dx, dy) {
  await pointAt(point);
  await sleep(150);
  const mark = app.mark();
  xdotool("mousedown", "1");
  // The page asks for the move drag as it sees the press; the window manager takes over
  // from there.
  await until("the press on the page", () => app.since(mark, (e) => e.k === "dom" && e.type === "mousedown").length > 0);
  await sleep(100);
  for (let step = 0; step < 4; step++) {
    xdotool("mousemove_relative", "--", String(dx / 4), String(dy / 4));
    await sleep(60);
  }
  await sleep(150);
  xdotool("mouseup", "1");
}

/**
 * The pet's window once `holds` holds of it, as xwininfo reads it. A window manager applies a
 * window's new size and its new place in steps of their own, so the whole of what is asserted
 * is waited for: one side reaching its value says nothing of the others.
 */
async function petWhen(what, holds, timeoutMs) {
  let info = petInfo();
  try {
    return await until(what, () => holds((info = petInfo())) && info, timeoutMs);
  } catch (error) {
    throw new Error(`${error.message} (it is ${info.width} × ${info.height} at ${info.x}, ${info.y})`);
  }
}

/** Puts the pet where the page asks, as a stored place would, and waits for it to be there. */
async function putPet(x, y) {
  await app.eval("main", `return await window.__MIMBLE__.invoke('window_set_position', {x: ${x}, y: ${y}});`);
  await petWhen(`the pet at ${x}, ${y}`, (i) => i.x === x && i.y === y);
}

// A new window's web process starts slowly on a busy machine.
const NEW_WINDOW_MS = 20000;

/** The dashboard's window, once it is shown. */
async function shownDashboard() {
  const dashboard = await until("the dashboard window", () => windowsByRole().dashboard?.[0], NEW_WINDOW_MS);
  const info = await until("the dashboard mapped", () => {
    const i = windowInfo(dashboard);
    return i.mapState === "IsViewable" && i;
  }, NEW_WINDOW_MS);
  return { dashboard, info };
}

/** Closes the dashboard, if one is open, as its close button does. */
async function closeDashboard() {
  if (!app || !windowsByRole().dashboard) return;
  await app.probe("close", ["dashboard"]);
  await until("the dashboard closed", () => !windowsByRole().dashboard);
}

/** A client window under the pet, once the pet is raised above it again. */
async function clientBeneath(name, x, y, width, height) {
  const below = client(name, x, y, width, height);
  const id = await below.id();
  await until(`the ${name} window shown`, () => windowInfo(id).mapState === "IsViewable");
  xdotool("windowraise", pet);
  return below;
}

const eyes = () => app.eval("main", "return document.querySelector('svg.mb-drawing').getAttribute('data-eyes');");

/**
 * A program's window shown at a place (full_screen.c), which goes full screen and back as a
 * video player does, through the window manager, and closes.
 */
async function programWindow(name, x, y, width, height) {
  const program = start(FULL_SCREEN, [name, String(x), String(y), String(width), String(height)], {
    stdio: ["pipe", "pipe", "pipe"],
  });
  const ready = await until(`the ${name} window`, () => program.out().match(/^ready (\d+)$/m));
  const id = ready[1];
  await until(`the ${name} window shown`, () => windowInfo(id).mapState === "IsViewable");
  const fullScreen = () => run("xprop", "-id", id, "_NET_WM_STATE").includes("_NET_WM_STATE_FULLSCREEN");
  const exited = new Promise((resolve) => program.child.on("exit", resolve));
  return {
    id,
    /** Active, as the user's click on it makes it. */
    activate() {
      xdotool("windowactivate", "--sync", id);
    },
    async full(on) {
      program.child.stdin.write(on ? "full\n" : "windowed\n");
      await until(`the ${name} window ${on ? "full screen" : "windowed"}`, () => fullScreen() === on);
    },
    async close() {
      if (program.child.exitCode !== null) return;
      program.child.stdin.write("quit\n");
      await exited;
    },
  };
}

/** Whether the window manager stacks window `upper` above window `lower`. */
function stackedAbove(upper, lower) {
  const stacking = run("xprop", "-root", "_NET_CLIENT_LIST_STACKING").split("#")[1].split(",").map((id) => Number(id));
  const at = (id) => stacking.indexOf(Number(id));
  assert(at(upper) >= 0 && at(lower) >= 0, `both windows stacked: ${stacking}`);
  return at(upper) > at(lower);
}

/** Whether the pet steps aside for full-screen programs, as the page's switch sets it. */
const setFullScreenHiding = (on) =>
  app.eval("main", `return await window.__MIMBLE__.invoke('set_full_screen_hiding', {hiding: ${on}});`);

// ---- scenarios ---------------------------------------------------------------------------

await scenario(`${WM}: the first start puts the pet in the primary monitor's work area, on every workspace, and says where its settings are`, async () => {
  await startApp();
  const info = petInfo();
  assertEqual({ x: info.x, y: info.y, width: info.width, height: info.height },
    { x: WORK_AREA.width - 362 - 24, y: WORK_AREA.height - 322 - 24, width: 362, height: 322 }, "the first place");
  assert(await app.eval("main", "return !!document.querySelector('.mb-first-hint');"), "the note beside the pet");
  const onAll = run("xprop", "-id", pet, "_NET_WM_DESKTOP", "_NET_WM_STATE");
  assert(/_NET_WM_DESKTOP\(CARDINAL\) = 4294967295|_NET_WM_STATE_STICKY/.test(onAll), `on every workspace: ${onAll}`);
  xdotool("set_desktop", "1");
  try {
    await sleep(300);
    assertEqual(petInfo().mapState, "IsViewable", "the pet on another workspace");
    assertEqual([petInfo().x, petInfo().y], [info.x, info.y], "its place there");
  } finally {
    xdotool("set_desktop", "0");
  }
  xdotool("windowactivate", "--sync", editorId);
});

await scenario(`${WM}: pressing, dragging and patting the pet leave the focus with the editor; right-clicking gives it to the dashboard`, async () => {
  await running();
  const petId = String(Number(pet));
  await until("the editor focused", () => focusedWindow() === editorId);
  await pointAt(BODY);
  await sleep(100);
  xdotool("click", "1");
  await sleep(400);
  assertEqual(focusedWindow(), editorId, "focus after a press on the pet");
  await drag(BODY, -60, -30);
  await sleep(400);
  assertEqual(focusedWindow(), editorId, "focus after a drag");
  xdotool("mousemove", ...at(HEAD));
  await sleep(100);
  xdotool("click", "1");
  await sleep(400);
  assertEqual(focusedWindow(), editorId, "focus after a pat");
  // What the user types next goes to the editor.
  const typed = editor.keys();
  xdotool("key", "x");
  await until("the key in the editor", () => editor.keys() > typed);
  await pointAt(BODY);
  await sleep(100);
  xdotool("click", "3");
  try {
    const { dashboard } = await shownDashboard();
    await until("the dashboard focused", () => focusedWindow() === String(Number(dashboard)));
    assert(focusedWindow() !== petId, "the pet never has the focus");
  } finally {
    await closeDashboard();
  }
  xdotool("windowactivate", "--sync", editorId);
});

await scenario(`${WM}: ten drags in a row each move the pet`, async () => {
  await running();
  await putPet(1100, 400);
  for (let i = 0; i < 10; i++) {
    const before = petInfo();
    const dx = i % 2 ? 60 : -60;
    await drag(BODY, dx, 30);
    // By the pointer's travel, give or take the window manager's pull towards nearby edges.
    await until(`drag ${i + 1} moved the pet`, () => {
      const now = petInfo();
      return Math.sign(now.x - before.x) === Math.sign(dx) && Math.abs(now.x - before.x - dx) <= 12 &&
        Math.abs(now.y - before.y - 30) <= 12;
    });
  }
});

await scenario(`${WM}: a pat lands on the head where it is drawn while the cat leans for the mouse`, async () => {
  await running();
  await putPet(800, 400);
  await until("awake, eyes open", async () => (await eyes()) === "open");
  // The mouse moving: the paw goes to the drawn mouse and the cat leans over.
  xdotool("mousemove", "400", "300");
  for (let i = 0; i < 12; i++) {
    xdotool("mousemove_relative", "--", "6", "3");
    await sleep(30);
  }
  // The upper head, where the cat draws it now (its own space is scaled by 0.87 about its
  // seat at (170, 250)), in window pixels: a tap there pats (lower, on the nose, it boops).
  // The mouse keeps moving a pixel to and fro, so the cat keeps leaning, until that place is
  // in the window's input region, which follows the drawing a moment later.
  const crown = await until("the leaning head in the input shape", async () => {
    xdotool("mousemove_relative", "--", "1", "0");
    xdotool("mousemove_relative", "--", "-1", "0");
    const head = await app.eval("main", `
      const g = [...document.querySelectorAll('.scene .mb-head')].at(-1);
      const p = new DOMPoint(170, 250 + (95.14 - 250) / 0.87).matrixTransform(g.getCTM());
      return { x: Math.round(p.x), y: Math.round(p.y) - 25 };`);
    return Math.abs(head.x - 170) > 20 && run(INPUT_SHAPE, pet, String(head.x), String(head.y)) === "in" && head;
  });
  xdotool("mousemove", ...at(crown));
  xdotool("click", "1");
  await until("the pat's happy eyes", async () => (await eyes()) === "happy", 2000);
});

await scenario(`${WM}: clicks and the wheel on an empty corner reach the window beneath; on the drawn pet they do not`, async () => {
  await running();
  await putPet(200, 150);
  const below = await clientBeneath("below", 150, 100, 200, 200);
  try {
    const pressed = below.presses();
    xdotool("mousemove", ...at(CORNER));
    await sleep(100);
    const mark = app.mark();
    xdotool("click", "1");
    xdotool("click", "4");
    await until("both in the window beneath", () => below.presses() >= pressed + 2);
    assertEqual(app.since(mark, (e) => e.k === "dom" && e.type === "mousedown").length, 0, "presses on the pet's page");
    const onBody = below.presses();
    const bodyMark = app.mark();
    await pointAt({ x: 150, y: 180 });
    await sleep(100);
    xdotool("click", "1");
    await until("the press on the pet's page", () => app.since(bodyMark, (e) => e.k === "dom" && e.type === "mousedown").length > 0);
    assertEqual(below.presses(), onBody, "presses in the window beneath");
  } finally {
    below.child.kill();
  }
});

await scenario(`${WM}: hiding and showing, and a restart, keep the pet where it was put`, async () => {
  await running();
  await putPet(700, 300);
  await drag(BODY, 120, 60);
  await until("dragged", () => petInfo().x === 820 && petInfo().y === 360);
  for (let i = 0; i < 2; i++) {
    xdotool("key", "ctrl+alt+h");
    await until("hidden", () => petInfo().mapState === "IsUnMapped");
    xdotool("key", "ctrl+alt+h");
    await until("shown", () => petInfo().mapState === "IsViewable");
    await petWhen(`the place after hide and show ${i + 1}`, (info) => info.x === 820 && info.y === 360);
  }
  // The place is kept once the window settles there.
  await until("the place stored", () => app.eval("main",
    "return JSON.parse(localStorage.getItem('mimble.settings.v3')).places.some((p) => p.x === 820 && p.y === 360);"));
  await stopApp();
  await startApp();
  await petWhen("the place after a restart", (info) => info.x === 820 && info.y === 360);
  assert(!(await app.eval("main", "return !!document.querySelector('.mb-first-hint');")), "no first-start note");
});

await scenario(`${WM}: Ctrl + wheel keeps the point under the pointer; at 250 % the pet stays in the work area`, async () => {
  await running();
  await putPet(700, 300);
  const pointer = at(HEAD).map(Number);
  await pointAt(HEAD);
  await sleep(100);
  for (let notch = 1; notch <= 3; notch++) {
    const before = petInfo();
    xdotool("keydown", "ctrl");
    xdotool("click", "5");
    xdotool("keyup", "ctrl");
    // Smaller, and the scene point under the pointer the same fraction of the window as before.
    const fx = (pointer[0] - before.x) / before.width;
    const fy = (pointer[1] - before.y) / before.height;
    await petWhen(`notch ${notch}, the pointer still over the same point (${JSON.stringify({ before, pointer })})`, (after) =>
      after.width < before.width &&
      Math.abs(after.x + fx * after.width - pointer[0]) <= 1 && Math.abs(after.y + fy * after.height - pointer[1]) <= 1);
  }
  // Near the bottom-right corner of the work area, grown to the largest size.
  await putPet(1500, 650);
  await pointAt(BODY);
  await sleep(100);
  for (let notch = 0; notch < 22; notch++) {
    xdotool("keydown", "ctrl");
    xdotool("click", "4");
    xdotool("keyup", "ctrl");
    await sleep(60);
  }
  await petWhen("the pet at 250 %, inside the work area", (largest) => largest.width === 905 && inside(largest, WORK_AREA));
  await app.eval("main", "const s = JSON.parse(localStorage.getItem('mimble.settings.v3')); s.scale = 1; window.__MIMBLE__.emit('settings-changed', s); return 1;");
  await until("back at 100 %", () => petInfo().width === 362);
});

await scenario(`${WM}: the dashboard opens beside the pet, on the pet's monitor`, async () => {
  await running();
  for (const place of [{ x: 2600, y: 400 }, { x: 300, y: 600 }]) {
    await putPet(place.x, place.y);
    await pointAt(BODY);
    await sleep(100);
    xdotool("click", "3");
    try {
      const { info } = await shownDashboard();
      const monitor = place.x >= SECOND.x ? SECOND : WORK_AREA;
      assert(inside(info, monitor), `on the pet's monitor: ${JSON.stringify(info)}`);
      assert(!overlaps(info, petInfo()), `not over the pet: ${JSON.stringify({ dashboard: info, pet: petInfo() })}`);
    } finally {
      await closeDashboard();
    }
  }
});

await scenario(`${WM}: a locked pet lets clicks through and shows it`, async () => {
  await running();
  await putPet(300, 200);
  const below = await clientBeneath("beneath", 300, 200, 362, 322);
  try {
    xdotool("key", "ctrl+alt+l");
    await until("the lock mark", () => app.eval("main", "return !!document.querySelector('.mb-lock-mark.is-flashing[data-locked=true]');"));
    // The host takes the input shape away as the page hears of the lock.
    await until("no input shape", () => run(INPUT_SHAPE, pet) === "0 0x0");
    const pressed = below.presses();
    xdotool("mousemove", ...at(BODY));
    await sleep(100);
    xdotool("click", "1");
    try {
      await until("the click in the window beneath", () => below.presses() > pressed);
    } catch (error) {
      const beneath = windowInfo(await below.id());
      throw new Error(`${error.message}: ${JSON.stringify({ pet: petInfo(), beneath, pointer: xdotool("getmouselocation") })}`);
    }
  } finally {
    xdotool("key", "ctrl+alt+l");
    below.child.kill();
  }
  await until("unlocked", () => app.eval("main", "return !!document.querySelector('.mb-lock-mark[data-locked=false]');"));
});

await scenario(`${WM}: dead keys show the accent they stand for`, async () => {
  await running();
  run("setxkbmap", "de");
  try {
    // The listener follows the new layout once the server has told it: the key right of T
    // then types a Z.
    await until("the German layout in use", async () => {
      const mark = app.mark();
      await app.probe("key", [AD06, 1]);
      await app.probe("key", [AD06, 0]);
      const down = await until("the key", () => app.pageEvents(mark, "main", "pet-input").find((p) => p.type === "keyDown"));
      return down.label === "Z";
    });
    const mark = app.mark();
    // By place, as a German keyboard has them: left of 1 (^) and right of ß (´), each then
    // ended with a space. xdotool would look the accents up in a keymap of its own.
    for (const keycode of [TLDE, SPACE, AE12, SPACE]) {
      await app.probe("key", [keycode, 1]);
      await app.probe("key", [keycode, 0]);
    }
    const labels = await until("two dead keys", () => {
      const downs = app.pageEvents(mark, "main", "pet-input").filter((p) => p.type === "keyDown" && p.code !== "Space");
      return downs.length >= 2 && downs.map((p) => p.label);
    });
    assertEqual(labels, ["^", "\u00B4"], "the dead keys' labels");
  } finally {
    run("setxkbmap", "us");
  }
});

await scenario(`${WM}: with the switch off a full-screen program leaves the pet (resting where it covers it); with it on, the pet steps aside for one on its own monitor, unhidden, and comes back at its place`, async () => {
  await running();
  await putPet(800, 400);
  // The tray's check mark, to see that stepping aside leaves it alone.
  const watcher = startWatcher();
  const programs = [];
  try {
    await setFullScreenHiding(false);
    await until("the tray item registered", () => trayService(watcher, app));
    const checked = lockChecked(trayService(watcher, app));
    const mark = app.mark();
    const video = await programWindow("video", 100, 100, 640, 360);
    programs.push(video);
    video.activate();
    await video.full(true);
    // The switch off: the pet stays. A window manager that stacks the program above the pet
    // (openbox) covers it, and the pet rests; one that keeps the pet above it (xfwm4) shows
    // it over the program.
    const covering = stackedAbove(video.id, pet);
    if (covering) await until("the pet unseen", () => app.pageEvents(mark, "main", "pet-unseen").includes(true));
    assertEqual(petInfo().mapState, "IsViewable", "the pet, left in place");
    // The switch on: the pet steps aside, and nothing covers it any more. That judgement was
    // the one that found the program full screen, so a pet shown over it was never unseen.
    await setFullScreenHiding(true);
    await until("the pet stepped aside", () => petInfo().mapState === "IsUnMapped");
    if (covering) {
      await until("the pet seen again", () => app.pageEvents(mark, "main", "pet-unseen").at(-1) === false);
    } else {
      assertEqual(app.pageEvents(mark, "main", "pet-unseen"), [], "pet-unseen of a pet above the program");
    }
    // Out of full screen and in again, and closed: each time it ends, the pet is back.
    await video.full(false);
    await petWhen("the pet back at its place", (info) => info.mapState === "IsViewable" && info.x === 800 && info.y === 400);
    await video.full(true);
    await until("the pet aside again", () => petInfo().mapState === "IsUnMapped");
    await video.close();
    await petWhen("the pet back after the program closed", (info) => info.mapState === "IsViewable" && info.x === 800 && info.y === 400);
    // Only a program on the pet's own monitor counts: with one full screen on each monitor,
    // the pet steps aside while the one on its monitor is active, and is back with the other.
    const game = await programWindow("game", 200, 150, 640, 360);
    const other = await programWindow("other-game", SECOND.x + 200, 150, 640, 360);
    programs.push(game, other);
    game.activate();
    await game.full(true);
    await until("the pet aside for the game", () => petInfo().mapState === "IsUnMapped");
    other.activate();
    await other.full(true);
    await petWhen("the pet back, the active program on the other monitor", (info) => info.mapState === "IsViewable" && info.x === 800 && info.y === 400);
    // None of it is the user's hiding.
    assertEqual(app.pageEvents(mark, "main", "pet-hidden"), [], "pet-hidden events");
    assertEqual(await app.eval("main", "return await window.__MIMBLE__.invoke('is_hidden');"), false, "is_hidden");
    assertEqual(lockChecked(trayService(watcher, app)), checked, "the tray's check mark");
  } finally {
    for (const program of programs) await program.close();
    await setFullScreenHiding(false);
    watcher.proc.kill();
  }
  await until("the pet shown", () => petInfo().mapState === "IsViewable");
  xdotool("windowactivate", "--sync", editorId);
});

await scenario(`${WM}: when the pet's monitor goes, the pet comes onto the one left, running or at the next start`, async () => {
  await running();
  await putPet(2600, 400);
  await until("the place stored", () => app.eval("main",
    "return JSON.parse(localStorage.getItem('mimble.settings.v3')).places[0]?.x === 2600;"));
  try {
    run("xrandr", "--output", "DUMMY1", "--off");
    run("xrandr");
    await until("the pet on the primary monitor", () => inside(petInfo(), WORK_AREA));
    // Put back on the second monitor, remembered there, which is gone at the next start.
    run("xrandr", "--output", "DUMMY1", "--mode", "desk", "--pos", "1920x0");
    run("xrandr");
    await until("two monitors again", () => /Monitors: 2/.test(run("xrandr", "--listmonitors")));
    await putPet(2600, 400);
    await until("the place stored", () => app.eval("main",
      "return JSON.parse(localStorage.getItem('mimble.settings.v3')).places.some((p) => p.x === 2600);"));
    await stopApp();
    run("xrandr", "--output", "DUMMY1", "--off");
    run("xrandr");
    await startApp();
    assert(inside(petInfo(), WORK_AREA), `at the start, inside the work area left: ${JSON.stringify(petInfo())}`);
  } finally {
    run("xrandr", "--output", "DUMMY1", "--mode", "desk", "--pos", "1920x0");
    run("xrandr");
  }
});

await scenario(`${WM}: at GDK_SCALE=2 on one 1920 × 1080 monitor the pet and the dashboard fit the work area`, async () => {
  await running();
  await stopApp();
  run("xrandr", "--output", "DUMMY1", "--off");
  try {
    await until("one monitor", () => /Monitors: 1/.test(run("xrandr", "--listmonitors")));
    run("xrandr");  // the probe that brings the server's current output list up to date
    await startApp({ GDK_SCALE: "2", XDG_DATA_HOME: join(WORK, `data-${WM}-hidpi`) });
    assert(inside(petInfo(), WORK_AREA), `the pet inside the work area: ${JSON.stringify(petInfo())}`);
    assertEqual([petInfo().width, petInfo().height], [724, 644], "the pet's size in physical pixels");
    await app.eval("main", "await window.__MIMBLE__.invoke('open_dashboard'); return 1;");
    const { dashboard, info } = await shownDashboard();
    assert(inside(info, WORK_AREA), `the dashboard inside the work area: ${JSON.stringify(info)}`);
    const hints = run("xprop", "-id", dashboard, "WM_NORMAL_HINTS");
    // The hints count physical pixels.
    const min = hints.match(/program specified minimum size: (\d+) by (\d+)/);
    assert(min && Number(min[1]) <= WORK_AREA.width && Number(min[2]) <= WORK_AREA.height,
      `a minimum size the work area holds: ${hints}`);
  } finally {
    await stopApp();
    run("xrandr", "--output", "DUMMY1", "--mode", "desk", "--pos", "1920x0");
    run("xrandr");
  }
});

for (const child of children) child.kill();
finish(app);
