// Scenarios of the running program under Xvfb, with input injected through XTEST (xdotool)
// and the tray driven over the private D-Bus session; harness.mjs has the program under test
// and the means of observing it.
import { spawn } from "node:child_process";
import { chmodSync, copyFileSync, existsSync, mkdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { setTimeout as sleep } from "node:timers/promises";
import {
  APP,
  App,
  WORK,
  activate,
  assert,
  assertEqual,
  finish,
  focusedWindow,
  gdbus,
  lockChecked,
  menuEvent,
  mappedWindow,
  menuItemId,
  run,
  scenario,
  startOtherClient,
  startWatcher,
  trayProperty,
  trayService,
  until,
  windowInfo,
  windowsByRole,
  xdotool,
} from "./harness.mjs";

// A point on the drawn cat's body, from the window's top-left corner at scale 1.
const BODY = { x: 170, y: 200 };
// The key right of Caps Lock in Xvfb's keymap (A).
const KEY_A = 38;

/**
 * A stand-in service of the desktop (screen_saver.c, login_manager.c) that lines on its
 * standard input drive; each line it has acted on, it prints back.
 */
function standIn(program, args = [], env = process.env) {
  const child = spawn(program, args, { stdio: ["pipe", "pipe", "inherit"], env });
  let out = "";
  child.stdout.on("data", (d) => (out += d));
  const exited = new Promise((resolve) => child.on("exit", resolve));
  const lines = () => out.split("\n").filter(Boolean);
  return {
    lines,
    /** Sends `line`, and waits until it is done (the service's signals sent). */
    async say(line) {
      const done = lines().filter((l) => l === line).length;
      child.stdin.write(`${line}\n`);
      await until(`the stand-in's "${line}"`, () => lines().filter((l) => l === line).length > done);
    },
    /** Ends it: it leaves the bus. */
    async stop() {
      if (child.exitCode === null && child.signalCode === null) child.stdin.end();
      await exited;
    },
  };
}

/** The pet-unseen values `app`'s pet page has heard since `mark`. */
const unseenSince = (app, mark) => app.pageEvents(mark, "main", "pet-unseen");

const watcher = startWatcher();
await until("the stand-in tray host", () => watcher.lines().includes("ready"));
const other = startOtherClient();

let app;
const service = () => trayService(watcher, app);
let pet;

// The scenarios up to "Quit Mimble" share one program, started by the first of them that runs,
// so that each one runs alone (MIMBLE_E2E_ONLY) as well as after the others: each asks, with
// the helpers below, for what it needs of it.

// The program running, its pet drawn and its tray item registered.
let started;
async function running() {
  if (!app?.running) {
    app = new App();
    started = (async () => {
      await app.loaded("main");
      pet = await until("the pet window", () => windowsByRole().main?.[0]);
      await mappedWindow(pet);
      await until("the pet drawn", () => app.eval("main", "return !!document.querySelector('.scene .mb-drawing');"));
      await until("tray registration", service);
    })();
  }
  await started;
}

// Its dashboard open, as activating the tray item opens it.
async function dashboardOpen() {
  await running();
  if (windowsByRole().dashboard) return;
  const mark = app.mark();
  activate(service());
  await until("the dashboard page", () => app.since(mark).some((e) => e.k === "loaded" && e.label === "dashboard"), 20000);
  await until("the dashboard window", () => windowsByRole().dashboard);
}

// Its pet in the top-left corner of the screen, where the scenarios that measure from there
// put it (no window manager here moves it again).
async function petAtOrigin() {
  xdotool("windowmove", pet, "0", "0");
  await until("back at the origin", () => windowInfo(pet).x === 0 && windowInfo(pet).y === 0);
}

// The scenarios after "Quit Mimble" start programs of their own, on the same bus and with the
// same data: the shared one, left running, would take their starts over.
async function ended() {
  await app?.stop();
}

// Ends the shared program as the user does, from the tray; what it exited with, or null when
// it did not.
async function quitFromTray() {
  await sleep(300);  // let a storage write just made settle as a user's would
  menuEvent(service(), menuItemId(service(), "Quit Mimble"));
  return Promise.race([app.exited, sleep(8000).then(() => null)]);
}
// The setting that a restart is to find, and whether the shared program has saved it.
let settingSaved = false;
async function saveSetting() {
  await app.eval("main", "localStorage.setItem('mimble.e2e.shared', 'from-main'); return true;");
  settingSaved = true;
}

await scenario("start-up: the pet window is shown above others, undecorated, transparent, off the taskbar", async () => {
  await running();
  const info = await mappedWindow(pet);
  const mapped = app.poll().find((e) => e.k === "map" && e.role === "main");
  assertEqual([mapped.width, mapped.height], [362, 322], "pet window size when shown");
  assertEqual(info.depth, 32, "pet window visual depth (RGBA)");
  const state = run("xprop", "-id", pet, "_NET_WM_STATE");
  for (const flag of ["_NET_WM_STATE_ABOVE", "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"]) {
    assert(state.includes(flag), `${flag} missing from ${state}`);
  }
  const hints = run("xprop", "-id", pet, "WM_NORMAL_HINTS");
  assert(/program specified minimum size: 362 by 322/.test(hints) && /program specified maximum size: 362 by 322/.test(hints),
    `pet window must not be resizable: ${hints}`);
  assertEqual(await app.eval("main", "return await window.__MIMBLE__.invoke('is_hidden');"), false, "is_hidden at start");
  // The bundle's module script ran under the page's own policy and drew into the page.
  await until("the page's script to render", () =>
    app.eval("main", "return (document.querySelector('#app, #root') ?? document.body).childElementCount > 0;"));
  assert(await until("tray registration", service), "the tray item registered with the tray host");
  const registeredAt = Number(watcher.lines().find((l) => l.startsWith(service())).split(" ")[2]);
  assert(registeredAt <= mapped.t, `the tray item registered ${(registeredAt - mapped.t).toFixed(1)} ms after the pet window was shown`);
  const prop = (name) => trayProperty(service(), name);
  assertEqual(prop("Id"), "(<'mimble'>,)", "tray id");
  assert(prop("ToolTip").includes("'Mimble'"), "tray tooltip");
  // The embedded icon images are the item's icon; no themed name stands in for them.
  assertEqual(prop("IconName"), "(<''>,)", "tray icon name");
});

await scenario("a key typed while another client has the focus reaches the page as pet-input", async () => {
  await running();
  const otherId = await until("the other client's window", () => {
    try { return xdotool("search", "--name", "^other-client$").split("\n")[0]; } catch { return null; }
  });
  xdotool("windowfocus", "--sync", otherId);
  assertEqual(focusedWindow(), String(Number(otherId)), "focus is on the other client");
  const mark = app.mark();
  xdotool("key", "a");
  xdotool("key", "shift+1");
  // Until the last of them: a pointer move of the moment may come between the keys.
  const inputs = await until("four key events", () => {
    const got = app.pageEvents(mark, "main", "pet-input");
    return got.some((p) => p.type === "keyUp" && p.code === "Num1") && got;
  });
  const keys = inputs.filter((p) => p.code === "KeyA" || p.code === "Num1");
  assertEqual(keys, [
    { type: "keyDown", code: "KeyA", label: "A" },
    { type: "keyUp", code: "KeyA" },
    { type: "keyDown", code: "Num1", label: "!" },
    { type: "keyUp", code: "Num1" },
  ], "pet-input payloads, members in order");
  assertEqual(focusedWindow(), String(Number(otherId)), "the focus stayed with the other client");
});

await scenario("the page's style sheet applies in the real web view: the pet's cursor and a styled keycap", async () => {
  await running();
  assertEqual(await app.eval("main", "return getComputedStyle(document.querySelector('.pet-root')).cursor;"), "grab",
    "the pet root's cursor");
  xdotool("key", "q");
  const keycap = await app.eval("main", `
    for (let i = 0; i < 50; i++) {
      const el = document.querySelector('.scene .popup-key');
      if (el) {
        const s = getComputedStyle(el);
        return { background: s.backgroundColor, radius: s.borderRadius, weight: s.fontWeight, layer: s.willChange };
      }
      await new Promise((r) => setTimeout(r, 10));
    }
    return null;`);
  assert(keycap, "a keycap popup appeared");
  assertEqual([keycap.background, keycap.radius, keycap.weight, keycap.layer],
    ["rgb(255, 253, 248)", "5px", "800", "transform, opacity"], "the keycap popup's background, corners, weight, layer");
});

await scenario("at rest the pet breathes and sways its tail on screen; asleep the sleep marks rise", async () => {
  await running();
  // What the scene has drawn, sampled over 1.5 s: each motion takes several distinct steps.
  const sample = (selector, read) => app.eval("main", `
    const seen = new Set();
    for (let i = 0; i < 16; i++) {
      const el = document.querySelector(${JSON.stringify(selector)});
      seen.add(el ? ${read} : null);
      await new Promise((r) => setTimeout(r, 100));
    }
    return [...seen];`);
  const breaths = await sample(".scene .mb-breathe", "el.getAttribute('transform')");
  const sways = await sample(".scene .mb-tail", "el.getAttribute('transform')");
  assert(breaths.length >= 3 && !breaths.includes(null), `the breathing moved: ${JSON.stringify(breaths)}`);
  assert(sways.length >= 3 && !sways.includes(null), `the tail swayed: ${JSON.stringify(sways)}`);
  await app.eval("main", "window.__MIMBLE__.emit('pet-demo', 'nap'); return true;");
  await until("the pet asleep", () =>
    app.eval("main", "return document.querySelector('.scene .mb-drawing').dataset.mood === 'asleep';"), 6000);
  const marks = await sample(".scene .zzz > span", "el.style.transform + ' ' + el.style.opacity");
  assert(marks.length >= 4 && !marks.includes(null), `the sleep marks rose: ${JSON.stringify(marks)}`);
  await app.eval("main", "window.__MIMBLE__.emit('pet-demo', 'wake'); return true;");
});

await scenario("a held key repeats, through a tap of Shift, and ends with one keyUp", async () => {
  await running();
  const mark = app.mark();
  xdotool("keydown", "b");
  await sleep(900);
  // The server goes on repeating a key while a modifier is pressed and released.
  xdotool("key", "shift");
  await sleep(400);
  xdotool("keyup", "b");
  const inputs = await until("the key's release", () => {
    const got = app.pageEvents(mark, "main", "pet-input").filter((p) => p.code === "KeyB" || p.code === "ShiftLeft");
    return got.some((p) => p.code === "KeyB" && p.type === "keyUp") && got;
  });
  const keyB = inputs.filter((p) => p.code === "KeyB");
  const downs = keyB.filter((p) => p.type === "keyDown");
  assert(downs.length >= 5, `expected the press and several repeats, got ${downs.length} keyDown`);
  const afterShift = inputs.slice(inputs.findIndex((p) => p.code === "ShiftLeft" && p.type === "keyUp"));
  const repeatsAfterShift = afterShift.filter((p) => p.code === "KeyB" && p.type === "keyDown").length;
  assert(repeatsAfterShift >= 3, `the repeat went on after Shift: ${repeatsAfterShift} keyDown after its release`);
  assertEqual(keyB.filter((p) => p.type === "keyUp").length, 1, "keyUp count");
  assertEqual(keyB.at(-1).type, "keyUp", "the release comes last");
});

await scenario("a key released while another client has grabbed the keyboard is released on the page", async () => {
  await running();
  const mark = app.mark();
  const keyA = () => app.since(mark, (e) => e.k === "event" && e.label === "main" && e.event === "pet-input" &&
    e.payload.code === "KeyA");
  xdotool("keydown", "a");
  await until("the press", () => keyA().some((e) => e.payload.type === "keyDown"));
  // A grab of the keyboard device (as a screen locker makes) takes it off the core keyboard
  // until the grab ends: its release never reaches the core keyboard.
  try {
    const grab = await app.probe("grab", ["700"], ["grabbed", "grab-failed"]);
    assertEqual(grab.k, "grabbed", "the probe's grab");
    xdotool("keyup", "a");
    const ended = await until("the grab's end", () => app.since(mark).find((e) => e.k === "ungrabbed"));
    const up = await until("the release on the page", () => keyA().find((e) => e.payload.type === "keyUp"), 3000);
    const late = up.received_ms - ended.at_ms;
    assert(late < 1000, `the release came ${Math.round(late)} ms after the grab ended`);
    assertEqual(keyA().filter((e) => e.payload.type === "keyUp").length, 1, "one release");
  } finally {
    // The server's core keyboard still counts the key as down; a tap tells it otherwise.
    xdotool("key", "a");
  }
});

await scenario("a keypad key held across a Num Lock change is released with its own code", async () => {
  await running();
  const KP7 = 79; // keypad 7 / Home in Xvfb's keymap
  const mark = app.mark();
  const keypad = () => app.pageEvents(mark, "main", "pet-input").filter((p) => p.code === "Kp7" || p.code === "Home");
  await app.probe("key", [KP7, 1]);
  try {
    const down = await until("the keypad key's press", () => keypad().find((p) => p.type === "keyDown"));
    xdotool("key", "Num_Lock");
    await until("Num Lock", () => app.pageEvents(mark, "main", "pet-input").some((p) => p.code === "NumLock" && p.type === "keyUp"));
    await app.probe("key", [KP7, 0]);
    const up = await until("the keypad key's release", () => keypad().find((p) => p.type === "keyUp"));
    assertEqual(up.code, down.code, "the release's code");
  } finally {
    await app.probe("key", [KP7, 0]);
    xdotool("key", "Num_Lock");
  }
});

await scenario("a relative mouse move arrives as move with screen coordinates", async () => {
  await running();
  xdotool("mousemove", "700", "500");
  await sleep(50);
  const mark = app.mark();
  xdotool("mousemove_relative", "25", "15");
  const move = await until("a move", () =>
    app.pageEvents(mark, "main", "pet-input").find((p) => p.type === "move"));
  assertEqual(move, { type: "move", x: 725, y: 515 }, "move payload");
  const wheelMark = app.mark();
  xdotool("click", "4");
  xdotool("click", "5");
  xdotool("click", "7");
  const wheels = await until("three wheel turns", () => {
    const got = app.pageEvents(wheelMark, "main", "pet-input").filter((p) => p.type === "wheel");
    return got.length >= 3 && got;
  });
  assertEqual(wheels, [{ type: "wheel", dy: 1 }, { type: "wheel", dy: -1 }, { type: "wheel", dy: 0 }], "wheel payloads");
});

await scenario("pointer and window positions count from the same primary monitor, followed while running", async () => {
  await running();
  // What the page sees at (700, 500) and where it is told its window lies, against the
  // window's position on the root.
  const seen = async () => {
    xdotool("mousemove", "690", "490");
    await sleep(50);
    const mark = app.mark();
    xdotool("mousemove_relative", "10", "10");
    const move = await until("a move", () => app.pageEvents(mark, "main", "pet-input").find((p) => p.type === "move"));
    const position = await app.eval("main", "return await window.__MIMBLE__.invoke('window_outer_position');");
    const info = windowInfo(pet);
    return { move: [move.x, move.y], window: [position.x - info.x, position.y - info.y] };
  };
  try {
    // A monitor no output shows, listed before the screen's own: both sides leave it out.
    await app.probe("monitor", ["EMPTY", 640, 0, 640, 800, 0, 0]);
    assertEqual(await seen(), { move: [700, 500], window: [0, 0] }, "beside a monitor without outputs");
    // The primary monitor moved to (100, 50).
    await app.probe("monitor", ["MOVED", 100, 50, 640, 600, 1, 1]);
    assertEqual(await until("the new origin", async () => {
      const now = await seen();
      return now.move[0] === 600 && now;
    }, 3000), { move: [600, 450], window: [-100, -50] }, "after the primary moved");
  } finally {
    await app.probe("unmonitor", ["MOVED"], ["monitor"]);
    await app.probe("unmonitor", ["EMPTY"], ["monitor"]);
  }
  assertEqual(await seen(), { move: [700, 500], window: [0, 0] }, "with the monitors gone");
});

// Where desktops have their screen saver on the session bus.
const SCREEN_SAVERS = [
  ["org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver"],
  ["org.freedesktop.ScreenSaver", "/ScreenSaver"],
  ["org.gnome.ScreenSaver", "/org/gnome/ScreenSaver"],
];

await scenario("a screen saver that starts after the pet is followed: while it is on the pet is unseen; off or gone, it is seen again", async () => {
  await running();
  for (const [name, path] of SCREEN_SAVERS) {
    const saver = standIn(process.env.MIMBLE_SCREEN_SAVER, [name, path]);
    try {
      await until(`${name} at ${path} on the bus`, () => saver.lines().includes("ready"));
      await until(`the program asking ${name} at ${path}`, () => saver.lines().includes("asked GetActive"));
      const mark = app.mark();
      const unseen = () => unseenSince(app, mark);
      await saver.say("on");
      await until("the pet unseen", () => unseen().at(-1) === true);
      // Arguments of the wrong types, on and off: they change nothing, and break nothing.
      await saver.say("bad");
      await saver.say("off");
      await until("the pet seen", () => unseen().at(-1) === false);
      await saver.say("bad");
      await saver.say("on");
      await until("the pet unseen again", () => unseen().length === 3);
      await saver.stop();
      await until("the pet seen once the screen saver has gone", () => unseen().length === 4);
      assertEqual(unseen(), [true, false, true, false], `pet-unseen from ${name} at ${path}`);
    } finally {
      await saver.stop();
    }
  }
  assertEqual(await app.eval("main", "return await window.__MIMBLE__.invoke('is_hidden');"), false, "still answering");
});

await scenario("Ctrl+Alt+H hides the pet window and shows it again; pet-hidden reaches the page", async () => {
  await running();
  let mark = app.mark();
  xdotool("key", "ctrl+alt+h");
  await until("the window unmapped", () => windowInfo(pet).mapState === "IsUnMapped");
  await until("pet-hidden true", () => app.pageEvents(mark, "main", "pet-hidden").includes(true));
  assertEqual(await app.eval("main", "return await window.__MIMBLE__.invoke('is_hidden');"), true, "is_hidden");
  mark = app.mark();
  xdotool("key", "ctrl+alt+h");
  await until("the window mapped again", () => windowInfo(pet).mapState === "IsViewable");
  await until("pet-hidden false", () => app.pageEvents(mark, "main", "pet-hidden").includes(false));
  assert(run("xprop", "-id", pet, "_NET_WM_STATE").includes("_NET_WM_STATE_ABOVE"), "still above others");
});

// Whether a click over the pet window reaches its page: waits for the page when a click is
// expected, and long enough to be sure when none is.
async function clickReachesPet(expected) {
  const info = windowInfo(pet);
  // On the drawn body: only what is drawn takes the pointer.
  xdotool("mousemove", String(info.x + BODY.x), String(info.y + BODY.y));
  await sleep(100);
  const mark = app.mark();
  xdotool("click", "1");
  const reached = () => app.since(mark, (e) => e.k === "dom" && e.label === "main" && e.type === "mousedown").length > 0;
  if (expected) {
    try { await until("the click on the page", reached, 3000); } catch { return false; }
    return true;
  }
  await sleep(1000);
  return reached();
}

await scenario("Ctrl+Alt+L makes the pet click-through and back, with the tray's check mark", async () => {
  await running();
  assert(await clickReachesPet(true), "a click reaches the pet page before locking");
  let mark = app.mark();
  xdotool("key", "ctrl+alt+l");
  await until("pet-locked true", () => app.pageEvents(mark, "main", "pet-locked").includes(true));
  assert(lockChecked(service()), "the lock item is checked");
  assert(!(await clickReachesPet(false)), "a click passes through the locked pet");
  mark = app.mark();
  xdotool("key", "ctrl+alt+l");
  await until("pet-locked false", () => app.pageEvents(mark, "main", "pet-locked").includes(false));
  assert(!lockChecked(service()), "the lock item is unchecked");
  assert(await clickReachesPet(true), "a click reaches the pet page again");
});

await scenario("window operations from the page: size checks and set size", async () => {
  await running();
  const refused = await app.eval("main",
    "try { await window.__MIMBLE__.invoke('window_set_size', {width: 1e9, height: 100}); return 'resolved'; } catch (e) { return e; }");
  assert(typeof refused === "string" && refused.includes("window_set_size") && refused.includes("width"), `error text: ${refused}`);
  await app.eval("main", "return await window.__MIMBLE__.invoke('window_set_size', {width: 181, height: 161});");
  await until("the window resized", () => windowInfo(pet).width === 181 && windowInfo(pet).height === 161);
  await app.eval("main", "try { await window.__MIMBLE__.invoke('window_set_size', {width: 100, height: -1}); } catch (e) {} return 1;");
  await sleep(200);
  assertEqual([windowInfo(pet).width, windowInfo(pet).height], [181, 161], "size unchanged after a bad request");
  await app.eval("main", "return await window.__MIMBLE__.invoke('window_set_size', {width: 362, height: 322});");
  const position = await app.eval("main", "return await window.__MIMBLE__.invoke('window_outer_position');");
  const info = windowInfo(pet);
  assertEqual({ x: position.x, y: position.y }, { x: info.x, y: info.y }, "outer position");
  assertEqual(await app.eval("main", "return await window.__MIMBLE__.invoke('window_scale_factor');"), 1, "scale factor");
  const mark = app.mark();
  xdotool("windowmove", pet, "300", "200");
  const moved = await until("window-moved", () => app.pageEvents(mark, "main", "window-moved").at(-1));
  assertEqual({ x: moved.x, y: moved.y }, { x: 300, y: 200 }, "window-moved position");
  await petAtOrigin();
  // A press on the page that asks for a drag: the window follows the pointer until release.
  await app.eval("main", `document.addEventListener("mousedown", () => window.__MIMBLE__.invoke("window_start_drag"), { once: true, capture: true }); return true;`);
  xdotool("mousemove", String(BODY.x), String(BODY.y));
  await sleep(100);
  xdotool("mousedown", "1");
  await sleep(300);
  xdotool("mousemove_relative", "--", "40", "30");
  await sleep(200);
  xdotool("mousemove_relative", "--", "40", "30");
  await sleep(200);
  xdotool("mouseup", "1");
  await until("the window dragged", () => windowInfo(pet).x === 80 && windowInfo(pet).y === 60);
  xdotool("windowmove", pet, "0", "0");
  const unknown = await app.eval("main", "try { await window.__MIMBLE__.invoke('rm_rf', {}); return 'resolved'; } catch (e) { return e; }");
  assert(String(unknown).includes("rm_rf"), `unknown command error: ${unknown}`);
});

await scenario("every call a page makes is answered: too deep, too large, half a surrogate pair", async () => {
  await running();
  const answers = await app.eval("main", `
    const answer = (p) => p.then((v) => ({ ok: v }), (e) => ({ error: String(e) }));
    let deep = 0; for (let i = 0; i < 2000; i++) deep = [deep];
    return [
      await answer(window.__MIMBLE__.invoke('set_locked', { locked: deep })),
      await answer(window.__MIMBLE__.invoke('set_locked', { locked: 'x'.repeat(2000000) })),
      await answer(window.__MIMBLE__.invoke('is_hidden', { note: '\\ud800' })),
    ];`);
  assert(/^set_locked: .*nested deeper/.test(answers[0].error), `over-deep call: ${JSON.stringify(answers[0])}`);
  assert(/^set_locked: .*larger than/.test(answers[1].error), `over-size call: ${JSON.stringify(answers[1])}`);
  assertEqual(answers[2], { ok: false }, "a call with half a surrogate pair");
  const mark = app.mark();
  await app.eval("main", "window.__MIMBLE__.emit('pet-demo', 'a\\ud800b'); return 1;");
  const payload = await until("the event with half a surrogate pair", () => app.pageEvents(mark, "main", "pet-demo")[0]);
  assertEqual(payload, "a\ufffdb", "the half pair arrives as the replacement character");
  assertEqual(app.proc.exitCode, null, "still running");
  assertEqual(await app.eval("main", "return await window.__MIMBLE__.invoke('is_hidden');"), false, "still answering");
});

await scenario("page script posting to the host's handlers itself is not heard", async () => {
  await running();
  const mark = app.mark();
  const pull = await app.eval("main", `
    window.webkit.messageHandlers.mimble.postMessage(JSON.stringify({t: 'invoke', id: 99, cmd: 'set_hidden', args: {hidden: true}}));
    window.webkit.messageHandlers.mimble.postMessage(JSON.stringify({t: 'emit', event: 'pet-demo', payload: 'forged'}));
    try { await window.webkit.messageHandlers.mimblePull.postMessage(null); return 'answered'; } catch (e) { return 'refused'; }`);
  assertEqual(pull, "refused", "a request for the host's messages without the bridge's key");
  await sleep(500);
  assertEqual(await app.eval("main", "return await window.__MIMBLE__.invoke('is_hidden');"), false, "the pet is not hidden");
  assertEqual(app.pageEvents(mark, "main", "pet-demo"), [], "no forged event reached the pages");
  assertEqual(windowInfo(pet).mapState, "IsViewable", "pet window still shown");
});

await scenario("the tray menu hides, shows and locks the pet; a right click opens no dashboard", async () => {
  await running();
  gdbus("--dest", service(), "--object-path", "/StatusNotifierItem", "--method", "org.kde.StatusNotifierItem.ContextMenu", "--", "0", "0");
  await sleep(500);
  assertEqual(windowsByRole().dashboard, undefined, "dashboard after a right click");
  let mark = app.mark();
  menuEvent(service(), menuItemId(service(), "Hide pet (Ctrl+Alt+H)"));
  await until("the window unmapped", () => windowInfo(pet).mapState === "IsUnMapped");
  await until("pet-hidden true", () => app.pageEvents(mark, "main", "pet-hidden").includes(true));
  mark = app.mark();
  menuEvent(service(), menuItemId(service(), "Show pet / bring to front"));
  await until("the window mapped", () => windowInfo(pet).mapState === "IsViewable");
  await until("pet-hidden false", () => app.pageEvents(mark, "main", "pet-hidden").includes(false));
  for (const locked of [true, false]) {
    mark = app.mark();
    menuEvent(service(), menuItemId(service(), "Lock (click-through)"));
    await until(`pet-locked ${locked}`, () => app.pageEvents(mark, "main", "pet-locked").includes(locked));
    assertEqual(lockChecked(service()), locked, "lock check mark");
  }
});

let dashboard;
await scenario("activating the tray item opens the dashboard; a second activation focuses the same window", async () => {
  await running();
  await petAtOrigin();
  activate(service());
  await app.loaded("dashboard");
  dashboard = await until("the dashboard window", () => windowsByRole().dashboard?.[0]);
  const info = await until("the dashboard mapped", () => {
    const i = windowInfo(dashboard);
    return i.mapState === "IsViewable" && i;
  });
  // The size it opens with; its page may ask for another size afterwards.
  const mapped = app.poll().find((e) => e.k === "map" && e.role === "dashboard");
  // Beside the pet in the top-left corner of this small screen, narrowed to the room there,
  // never below its minimum width.
  assert(mapped.width >= 820 && mapped.width <= 980 && mapped.height === 700, `dashboard size when opened: ${JSON.stringify(mapped)}`);
  const petAt = windowInfo(pet);
  assert(info.x >= petAt.x + petAt.width && info.x + info.width <= 1280 && info.y >= 0 && info.y + info.height <= 800,
    `dashboard beside the pet, within the screen: ${JSON.stringify({ dashboard: info, pet: petAt })}`);
  assert(/program specified minimum size: 820 by 560/.test(run("xprop", "-id", dashboard, "WM_NORMAL_HINTS")),
    "dashboard minimum size");
  assert(!run("xprop", "-id", dashboard, "_NET_WM_STATE").includes("_NET_WM_STATE_ABOVE"), "dashboard not above others");
  const otherId = xdotool("search", "--name", "^other-client$").split("\n")[0];
  xdotool("windowfocus", "--sync", otherId);
  activate(service());
  await until("the dashboard focused", () => focusedWindow() === String(Number(dashboard)));
  assertEqual(windowsByRole().dashboard?.length, 1, "one dashboard window");
  const mark = app.mark();
  xdotool("key", "z");
  await until("pet-input in the dashboard too", () =>
    app.pageEvents(mark, "dashboard", "pet-input").some((p) => p.code === "KeyZ"));
});

await scenario("a setting saved in one window is read by the other", async () => {
  await dashboardOpen();
  const mark = app.mark();
  await saveSetting();
  // Local storage reaches the other window's process shortly after the write.
  await until("the value read by the dashboard", async () =>
    (await app.eval("dashboard", "return localStorage.getItem('mimble.e2e.shared');")) === "from-main", 3000);
  await until("the dashboard's storage event", () =>
    app.since(mark, (e) => e.k === "storage" && e.label === "dashboard" && e.key === "mimble.e2e.shared").length > 0);
  const emitted = app.mark();
  await app.eval("dashboard", "window.__MIMBLE__.emit('settings-changed', {scale: 1.5, animal: 'cat'}); return true;");
  await until("settings-changed in both pages", () =>
    ["main", "dashboard"].every((l) => app.pageEvents(emitted, l, "settings-changed").some((p) => p.scale === 1.5)));
});

await scenario("the dashboard window shows the dashboard; the dog, a size and a demo chosen there reach the pet", async () => {
  await dashboardOpen();
  const page = await app.eval("dashboard", "return [!!document.querySelector('.mb .mb-top .mb-animals'), !!document.querySelector('.pet-root')];");
  assertEqual(page, [true, false], "[dashboard page, pet view] in the dashboard window");
  const petClass = () => app.eval("main", "return document.querySelector('.mb-pet')?.getAttribute('class') ?? '';");
  assert((await petClass()).includes("mb-cat"), "the pet is the cat to begin with");
  await app.eval("dashboard", "[...document.querySelectorAll('.mb-animal')].find((b) => b.textContent.includes('Dog')).click(); return true;");
  await until("the pet drawn as the dog", async () => (await petClass()).includes("mb-dog"), 5000);
  // The size slider, on the Settings tab, as a user drags it to 150 %.
  const setSize = (scale) => app.eval("dashboard", `
    [...document.querySelectorAll('.mb-tabs [role=tab]')].find((t) => t.textContent.includes('Settings')).click();
    await new Promise((r) => requestAnimationFrame(r));
    const input = document.querySelector('.mb-slider input[type=range]');
    input.value = '${scale}';
    input.dispatchEvent(new Event('input', { bubbles: true }));
    return true;`);
  await setSize(1.5);
  await until("the pet window at 150 %", () => {
    const i = windowInfo(pet);
    return i.width === Math.round(362 * 1.5) && i.height === Math.round(322 * 1.5);
  }, 5000);
  // The dock plays on the pet in the pet window too, not only on the preview.
  await app.eval("dashboard", "[...document.querySelectorAll('.mb-dock button')].find((b) => b.textContent.includes('Boop')).click(); return true;");
  await until("the pet's eyes squeezed by the boop", async () =>
    (await app.eval("main", "return document.querySelector('svg.mb-drawing').getAttribute('data-eyes');")) === "squeeze", 3000);
  // Back to the cat at its own size for the scenarios after this one.
  await setSize(1);
  await app.eval("dashboard", "[...document.querySelectorAll('.mb-animal')].find((b) => b.textContent.includes('Cat')).click(); return true;");
  await until("the cat again, at 362 × 322", async () => {
    const i = windowInfo(pet);
    return (await petClass()).includes("mb-cat") && i.width === 362 && i.height === 322;
  }, 5000);
});

await scenario("navigations away from the app origin and new windows are refused", async () => {
  await dashboardOpen();
  await app.eval("main", "location.href = 'https://elsewhere.invalid/'; return true;");
  await app.eval("main", "const a = document.createElement('a'); a.href = 'https://elsewhere.invalid/x'; a.target = '_blank'; document.body.append(a); a.click(); return window.open('https://elsewhere.invalid/') === null;");
  await sleep(700);
  assertEqual(await app.eval("main", "return location.href;"), "app://main/index.html", "the page stays");
  assertEqual(await app.eval("main", "return typeof window.__MIMBLE__;"), "object", "the bridge stays");
  let blocked;
  try {
    blocked = await app.eval("main", "try { await fetch('app://main/index.html'); return 'fetched'; } catch (e) { return 'blocked'; }");
  } catch (e) {
    blocked = "blocked";
  }
  assertEqual(blocked, "blocked", "network requests are forbidden by the page's policy");
  assertEqual(Object.keys(windowsByRole()).sort(), ["dashboard", "main"], "no new window appeared");
});

function mappedTopLevels() {
  return run("xwininfo", "-root", "-children").split("\n").filter((l) => /^\s+0x/.test(l))
    .map((l) => l.trim().split(" ")[0]).filter((id) => windowInfo(id).mapState === "IsViewable");
}

await scenario("the web view's context menu never appears", async () => {
  await running();
  // The page's own handlers may cancel the menu themselves; hide the click from them so
  // that only the host decides.
  await app.eval("main", `window.addEventListener("contextmenu", (e) => e.stopImmediatePropagation(), { capture: true, once: true }); window.addEventListener("mousedown", (e) => { if (e.button === 2) e.stopImmediatePropagation(); }, { capture: true, once: true }); window.addEventListener("pointerdown", (e) => { if (e.button === 2) e.stopImmediatePropagation(); }, { capture: true, once: true }); return true;`);
  const before = mappedTopLevels();
  const info = windowInfo(pet);
  xdotool("mousemove", String(info.x + BODY.x), String(info.y + BODY.y));
  await sleep(100);
  xdotool("click", "3");
  await sleep(600);
  const extra = mappedTopLevels().filter((id) => !before.includes(id));
  assertEqual(extra, [], "windows that appeared after a right click (a context menu would be one)");
});

/** The web processes (one per web view) under the program's process. */
function webProcesses(root) {
  const found = [];
  const walk = (pid) => {
    let children = [];
    try {
      children = readFileSync(`/proc/${pid}/task/${pid}/children`, "utf8").split(" ").filter(Boolean);
    } catch {}
    for (const child of children) {
      try {
        if (readFileSync(`/proc/${child}/comm`, "utf8").startsWith("WebKitWebProces")) found.push(child);
      } catch {}
      walk(child);
    }
  };
  walk(root);
  return found;
}

await scenario("closing the dashboard leaves the pet running and ends the dashboard's web process", async () => {
  await dashboardOpen();
  const before = webProcesses(app.proc.pid).length;
  await app.probe("close", ["dashboard"]);
  await until("the dashboard window gone", () => windowsByRole().dashboard === undefined, 5000);
  await until("one web process fewer", () => webProcesses(app.proc.pid).length === before - 1, 10000);
  assertEqual(windowInfo(pet).mapState, "IsViewable", "the pet window");
  const mark = app.mark();
  xdotool("key", "x");
  await until("the pet still hears keys", () => app.pageEvents(mark, "main", "pet-input").some((p) => p.code === "KeyX"));
});

await scenario("\"Quit Mimble\" ends the program with exit code 0", async () => {
  await running();
  const exit = await quitFromTray();
  assert(exit, "the program did not exit");
  assertEqual(exit, { code: 0, signal: null }, "exit status");
  await app.stop();
});

await scenario("the saved setting survives a restart", async () => {
  // What the scenarios before leave: the setting saved, and the program quit.
  if (!settingSaved) {
    await running();
    await saveSetting();
  }
  if (app.running) assert(await quitFromTray(), "the program that saved the setting did not quit");
  await app.stop();
  app = new App();
  await app.loaded("main");
  assertEqual(await app.eval("main", "return localStorage.getItem('mimble.e2e.shared');"), "from-main", "value after restart");
  await app.stop();
});

/** How many bus daemons (dbus-daemon, dbus-launch) run with `variable` in their environment. */
function busDaemonsWith(variable) {
  const pids = run("sh", "-c", "pgrep -x 'dbus-daemon|dbus-launch' || true").split("\n").filter(Boolean);
  return pids.filter((pid) => {
    try {
      return readFileSync(`/proc/${pid}/environ`, "utf8").split("\0").includes(variable);
    } catch {
      return false;
    }
  }).length;
}

await scenario("without a session bus (so without any tray host) the program still runs and starts none", async () => {
  await ended();
  // An autolaunched bus leaves a dbus-launch and a dbus-daemon behind, in the environment of
  // the program that started them. Only those count: the daemons of other sessions on this
  // machine come and go meanwhile.
  const runtime = join(WORK, "runtime-without-bus");
  const daemons = () => busDaemonsWith(`XDG_RUNTIME_DIR=${runtime}`);
  const before = daemons();
  mkdirSync(runtime, { recursive: true, mode: 0o700 });
  const bare = new App({ DBUS_SESSION_BUS_ADDRESS: null, XDG_RUNTIME_DIR: runtime });
  try {
    await bare.loaded("main");
    const id = await until("its pet window mapped", () => {
      const mine = (windowsByRole().main ?? []).find((w) => windowInfo(w).mapState === "IsViewable");
      return mine;
    });
    assert(id, "pet window shown");
    const mark = bare.mark();
    xdotool("key", "q");
    await until("pet-input without a tray", () => bare.pageEvents(mark, "main", "pet-input").some((p) => p.code === "KeyQ"));
    assertEqual(bare.proc.exitCode, null, "still running");
    assert(!/listener failed/.test(bare.stderr), `no listener failure: ${bare.stderr}`);
    assertEqual(daemons(), before, "bus daemons while it runs");
  } finally {
    await bare.stop();
  }
  await sleep(300);
  assertEqual(daemons(), before, "bus daemons after it ended");
});

await scenario("without a session bus a second start runs a pet of its own and keeps its settings apart", async () => {
  await ended();
  const runtime = join(WORK, "runtime-without-bus");
  mkdirSync(runtime, { recursive: true, mode: 0o700 });
  const noBus = { DBUS_SESSION_BUS_ADDRESS: null, XDG_RUNTIME_DIR: runtime, XDG_DATA_HOME: join(WORK, "data-two-copies") };
  const first = new App(noBus);
  let second;
  try {
    await first.loaded("main");
    await first.eval("main", "localStorage.setItem('mimble.e2e.owner', 'first'); return true;");
    await sleep(1000);  // written to the folder before the second copy starts
    second = new App(noBus);
    await second.loaded("main");
    for (const copy of [first, second]) {
      await until("its pet window shown", () => copy.poll().some((e) => e.k === "map" && e.role === "main"));
    }
    assertEqual(first.proc.exitCode, null, "the first still running");
    await until("the second told", () => /another running Mimble keeps its settings in .*\/data-two-copies\/mimble/.test(second.stderr));
    assert(!/another running Mimble/.test(first.stderr), `the first told: ${first.stderr}`);
    await second.eval("main", "localStorage.setItem('mimble.e2e.owner', 'second'); return true;");
    await sleep(1000);  // time enough for a write to the folder, were it kept there
  } finally {
    await second?.stop();
    await first.stop();
  }
  const next = new App(noBus);
  try {
    await next.loaded("main");
    assertEqual(await next.eval("main", "return localStorage.getItem('mimble.e2e.owner');"), "first", "the stored value");
  } finally {
    await next.stop();
  }
});

await scenario("a data folder that cannot be written: the user is told where, and the pet runs", async () => {
  await ended();
  const data = join(WORK, "data-blocked");
  mkdirSync(data, { recursive: true });
  writeFileSync(join(data, "mimble"), "a file where the folder should be");
  const blocked = new App({ XDG_DATA_HOME: data });
  try {
    await blocked.loaded("main");
    await until("the message on standard error", () => /settings cannot be saved in .*data-blocked\/mimble: a file is in its place/.test(blocked.stderr));
    assertEqual(await blocked.eval("main", "return await window.__MIMBLE__.invoke('is_hidden');"), false, "the pet answers");
    assertEqual(blocked.stderr.match(/settings cannot be saved/g).length, 1, "told once");
  } finally {
    await blocked.stop();
  }
});

/** A bus daemon of its own for the scenario, standing in for the system bus. */
async function standInSystemBus() {
  const socket = join(WORK, `system-bus-${process.pid}`);
  const daemon = spawn("dbus-daemon", ["--session", "--nofork", "--nopidfile", `--address=unix:path=${socket}`, "--print-address=1"],
    { stdio: ["ignore", "pipe", "ignore"] });
  let out = "";
  daemon.stdout.on("data", (d) => (out += d));
  const exited = new Promise((resolve) => daemon.on("exit", resolve));
  const address = await until("the stand-in system bus", () => out.includes("\n") && out.split("\n")[0]);
  return {
    address,
    async stop() {
      daemon.kill();
      await exited;
    },
  };
}

/**
 * Runs `body(locking, logind)` with a program of its own whose system bus is a stand-in's,
 * with a stand-in logind on it (login_manager.c), once the pet is drawn and the program has
 * found its session and read its lock.
 */
async function underStandInLogind(body) {
  await ended();
  const bus = await standInSystemBus();
  const logind = standIn(process.env.MIMBLE_LOGIN_MANAGER, [], { ...process.env, DBUS_SYSTEM_BUS_ADDRESS: bus.address });
  const locking = new App({ DBUS_SYSTEM_BUS_ADDRESS: bus.address });
  try {
    await until("the stand-in logind on the bus", () => logind.lines().includes("ready"));
    await locking.loaded("main");
    await until("the pet drawn", () => locking.eval("main", "return !!document.querySelector('.scene .mb-drawing');"));
    await until("the program's session found, and its lock read", () =>
      logind.lines().includes(`asked GetSessionByPID (${locking.proc.pid},)`) && logind.lines().includes("read LockedHint"));
    await body(locking, logind);
  } finally {
    await locking.stop();
    await logind.stop();
    await bus.stop();
  }
}

await scenario("a stand-in logind locks the session: the pet is unseen and hears no key; after, a key held into the lock is released and the next key reaches it", () =>
  underStandInLogind(async (locking, logind) => {
    const keysSince = (mark) =>
      locking.pageEvents(mark, "main", "pet-input").filter((p) => p.type === "keyDown" || p.type === "keyUp");
    // Every event the pet's page has heard after it heard pet-unseen `value`, since `mark`.
    const after = (mark, value) => {
      const events = locking.since(mark, (e) => e.k === "event" && e.label === "main");
      const at = events.findIndex((e) => e.event === "pet-unseen" && e.payload === value);
      return at < 0 ? [] : events.slice(at + 1);
    };

    let mark = locking.mark();
    await locking.probe("key", [KEY_A, 1]);
    await until("the held key on the page", () => keysSince(mark).some((p) => p.code === "KeyA" && p.type === "keyDown"));
    mark = locking.mark();
    await logind.say("lock");
    await until("the pet unseen", () => unseenSince(locking, mark).includes(true));
    // Keys typed on the lock screen, and the held one let go there. The pointer's moves still
    // reach the pages: one after the keys says the listener has had them.
    xdotool("key", "b");
    await locking.probe("key", [KEY_A, 0]);
    xdotool("mousemove_relative", "--", "5", "5");
    await until("the move after the keys", () =>
      after(mark, true).some((e) => e.event === "pet-input" && e.payload.type === "move"));
    assertEqual(after(mark, true).filter((e) => e.event === "pet-input" && e.payload.type !== "move"), [],
      "keys on the pages while the session is locked");

    mark = locking.mark();
    await logind.say("unlock");
    await until("the pet seen again", () => unseenSince(locking, mark).includes(false));
    await until("the held key released", () => keysSince(mark).length > 0);
    assertEqual(keysSince(mark), [{ type: "keyUp", code: "KeyA" }], "keys on the pages once the session is back");
    xdotool("key", "c");
    await until("the next key on the page", () => keysSince(mark).some((p) => p.code === "KeyC" && p.type === "keyDown"));

    // A lock hint and a Lock signal of the wrong types break nothing; the hint alone locks,
    // and logind gone is a session nobody says is locked.
    mark = locking.mark();
    await logind.say("bad");
    await logind.say("hint true");
    await until("the pet unseen by the hint", () => unseenSince(locking, mark).includes(true));
    await logind.stop();
    await until("the pet seen once logind has gone", () => unseenSince(locking, mark).includes(false));
    assertEqual(unseenSince(locking, mark), [true, false], "pet-unseen");
    assertEqual(await locking.eval("main", "return await window.__MIMBLE__.invoke('is_hidden');"), false, "still answering");
  }));

await scenario("while the session is locked the pet draws no frame; once it is back, a key wakes the pet and it draws again", () =>
  underStandInLogind(async (locking, logind) => {
    const frames = async () => (await locking.probe("frames", ["main"])).frames;
    let mark = locking.mark();
    await logind.say("lock");
    await until("the pet unseen", () => unseenSince(locking, mark).includes(true));
    // The page rests as soon as it hears it; a frame already on its way may still come.
    await until("no frame drawn for a second", async () => {
      const before = await frames();
      await sleep(1000);
      return (await frames()) === before;
    }, 10000);
    const rested = await frames();
    mark = locking.mark();
    await logind.say("unlock");
    await until("the pet seen again", () => unseenSince(locking, mark).includes(false));
    xdotool("key", "c");
    await until("the key on the page", () =>
      locking.pageEvents(mark, "main", "pet-input").some((p) => p.code === "KeyC" && p.type === "keyDown"));
    await until("the pet drawing again", async () => (await frames()) > rested);
  }));

await scenario("the pet comes back after every crash of its web process, five in a row", async () => {
  await ended();
  const crashing = new App();
  try {
    await crashing.loaded("main");
    for (let crash = 1; crash <= 5; crash++) {
      // Longer than the period after which a page that runs well earns its reloads back.
      await sleep(11000);
      const mark = crashing.mark();
      const pids = run("sh", "-c", `pgrep -P ${crashing.proc.pid} -f WebKitWebProcess || true`).trim().split(/\s+/).filter(Boolean);
      assert(pids.length > 0, "a web process to end");
      for (const pid of pids) process.kill(Number(pid), "SIGKILL");
      await until(`the page back after crash ${crash}`, () => crashing.since(mark, (e) => e.k === "loaded" && e.label === "main").length > 0, 20000);
    }
    assertEqual(crashing.proc.exitCode, null, "still running");
    assert(!/keeps crashing/.test(crashing.stderr), `gave up: ${crashing.stderr}`);
  } finally {
    await crashing.stop();
  }
});

await scenario("the dashboard's 'Start with my computer' writes a launcher entry that starts this program, and removes it", async () => {
  await ended();
  // A program path with every character the entry's quoting has to get right ("%" aside,
  // which desktops cannot start from an entry: the switch refuses it).
  const folder = join(WORK, `it's a "pet" $HOME \`x\` \\ here`);
  mkdirSync(folder, { recursive: true });
  const program = join(folder, "mimble");
  copyFileSync(APP, program);
  chmodSync(program, 0o755);
  const config = join(WORK, "config-autostart");
  const entry = join(config, "autostart", "com.mimble.app.desktop");
  const pet = new App({ XDG_CONFIG_HOME: config }, program);
  try {
    await pet.loaded("main");
    const autostart = (body) => pet.eval("main", `return await window.__MIMBLE__.invoke(${body});`);
    assertEqual(await autostart("'is_autostart_enabled'"), false, "off at first");
    assertEqual(await autostart("'set_autostart_enabled', { enabled: true }"), null, "switched on");
    assert(existsSync(entry), `the entry ${entry}`);
    assertEqual(await autostart("'is_autostart_enabled'"), true, "on");
    // As a desktop reads the Exec line: the key file's escapes, "%%", then the quoting.
    const line = readFileSync(entry, "utf8").split("\n").find((l) => l.startsWith("Exec="));
    const value = line.slice(5).replace(/\\(.)/g, (_, c) => ({ s: " ", n: "\n", t: "\t", r: "\r" })[c] ?? c).replace(/%%/g, "%");
    assert(value.startsWith('"') && value.endsWith('"'), `one quoted argument: ${value}`);
    assertEqual(value.slice(1, -1).replace(/\\(.)/g, "$1"), program, "the program the entry starts");
    // Started as a desktop starts it at sign-in: a second copy, which hands over to this one.
    const mark = pet.mark();
    run("gio", "launch", entry);
    await until("the dashboard opened by the started copy", () => pet.since(mark).some((e) => e.k === "loaded" && e.label === "dashboard"), 20000);
    rmSync(entry);
    assertEqual(await autostart("'is_autostart_enabled'"), false, "removed by other means reads as off");
    await autostart("'set_autostart_enabled', { enabled: true }");
    assertEqual(await autostart("'set_autostart_enabled', { enabled: false }"), null, "switched off");
    assert(!existsSync(entry), "the entry is gone");
  } finally {
    await pet.stop();
  }
});

await ended();
other.kill();
watcher.proc.kill();
finish(app);
