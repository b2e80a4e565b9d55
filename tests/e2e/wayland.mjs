// Scenarios of the running program in a Wayland session of GNOME's compositor, run headless
// with XWayland: the pet's window lives on the session's X server, where the compositor keeps
// it above, and with no input device it can read the program says what to do about it.
import { spawn, spawnSync } from "node:child_process";
import { readFileSync, readdirSync } from "node:fs";
import { join } from "node:path";
import {
  App,
  WORK,
  activate,
  assert,
  assertEqual,
  finish,
  mappedWindow,
  run,
  scenario,
  startWatcher,
  trayProperty,
  trayService,
  until,
  windowInfo,
  windowsByRole,
  xdotool,
} from "./harness.mjs";

// ---- the session ---------------------------------------------------------------------------

const RUNTIME = process.env.XDG_RUNTIME_DIR;
const mutterLog = join(WORK, "mutter.log");
const mutter = spawn("sh", ["-c", `exec mutter --wayland --headless --virtual-monitor 1280x800 >"${mutterLog}" 2>&1`], {
  stdio: "ignore",
});
const log = () => {
  try {
    return readFileSync(mutterLog, "utf8");
  } catch {
    return "";
  }
};
const display = await until("the compositor's X display", () => log().match(/Using public X11 display (:\d+)/)?.[1], 30000);
const waylandDisplay = await until("the compositor's Wayland display", () => log().match(/Using Wayland display name '([^']+)'/)?.[1]);
const authority = await until("XWayland's authority file", () =>
  readdirSync(RUNTIME).find((name) => name.startsWith(".mutter-Xwaylandauth.")));
// As a Wayland desktop sets them for the programs it starts.
Object.assign(process.env, {
  DISPLAY: display,
  XAUTHORITY: join(RUNTIME, authority),
  WAYLAND_DISPLAY: waylandDisplay,
  XDG_SESSION_TYPE: "wayland",
});
const inputShape = (id) => run(process.env.MIMBLE_INPUT_SHAPE, id);

const watcher = startWatcher();
await until("the stand-in tray host", () => watcher.lines().includes("ready"));
const app = new App();
const service = () => trayService(watcher, app);
let pet;
// The pet window once its page has loaded, found by the first scenario that asks, so that each
// one runs alone (MIMBLE_E2E_ONLY) as well as after the others.
async function petWindow() {
  await app.loaded("main");
  pet ??= await until("the pet window on the session's X server", () => windowsByRole().main?.[0], 20000);
  return pet;
}

await scenario("the pet is a window on XWayland that the compositor keeps above, off the taskbar, at its size", async () => {
  const info = await mappedWindow(await petWindow());
  assertEqual([info.width, info.height], [362, 322], "pet window size");
  const state = run("xprop", "-id", pet, "_NET_WM_STATE");
  for (const flag of ["_NET_WM_STATE_ABOVE", "_NET_WM_STATE_SKIP_TASKBAR"]) {
    assert(state.includes(flag), `${flag} missing from ${state}`);
  }
});

await scenario("with no input device to read, the user is told how to fix it: on standard error, the tray and the dashboard", async () => {
  await petWindow();
  const fix = "sudo usermod -aG input $USER";
  await until("the line on standard error", () => app.stderr.includes(fix));
  assertEqual(app.stderr.split("\n").filter((line) => line.includes(fix)).length, 1, "said once");
  await until("the tray item", service);
  assert(trayProperty(service(), "ToolTip").includes("usermod -aG input"), "the tray's tooltip says what to do");
  const notices = await app.eval("main", "return await window.__MIMBLE__.invoke('list_notices');");
  assertEqual(notices.map((n) => n.id), ["input-devices"], "the notices a page reads");
  activate(service());
  await app.loaded("dashboard");
  await until("the notice in the dashboard", () =>
    app.eval("dashboard", "return document.querySelector('.mb-notices')?.textContent ?? '';").then((text) => text.includes(fix)));
});

await scenario("keys typed into the session's X programs still reach the pet", async () => {
  await petWindow();
  const mark = app.mark();
  xdotool("key", "a");
  await until("the key on the page", () =>
    app.pageEvents(mark, "main", "pet-input").find((input) => input.type === "keyDown" && input.code === "KeyA"));
});

await scenario("click-through takes the pet's input shape away, and gives it back", async () => {
  await petWindow();
  // What is drawn takes the pointer: several rectangles within the window, not all of it;
  // the body does, an empty corner does not.
  const drawnShape = () =>
    /^([2-9]|\d\d+) /.test(inputShape(pet)) &&
    run(process.env.MIMBLE_INPUT_SHAPE, pet, "170", "200") === "in" &&
    run(process.env.MIMBLE_INPUT_SHAPE, pet, "8", "8") === "out";
  await until("the drawn pet's input shape", drawnShape);
  await app.eval("main", "return await window.__MIMBLE__.invoke('set_locked', { locked: true });");
  await until("no input shape", () => inputShape(pet) === "0 0x0");
  await app.eval("main", "return await window.__MIMBLE__.invoke('set_locked', { locked: false });");
  await until("the drawn pet's input shape back", drawnShape);
});

await scenario("hidden and shown again, the pet comes back where it was put", async () => {
  await petWindow();
  const invoke = (command, args) => app.eval("main", `return await window.__MIMBLE__.invoke('${command}', ${JSON.stringify(args)});`);
  await invoke("window_set_position", { x: 420, y: 260 });
  const at = (x, y) => (info) => info.mapState === "IsViewable" && info.x === x && info.y === y;
  await until("the pet at 420, 260", () => at(420, 260)(windowInfo(pet)));
  for (let i = 0; i < 2; i++) {
    await invoke("set_hidden", { hidden: true });
    await until("the pet hidden", () => windowInfo(pet).mapState !== "IsViewable");
    await invoke("set_hidden", { hidden: false });
    await until(`the pet back at 420, 260 (${i + 1})`, () => at(420, 260)(windowInfo(pet)));
  }
});

await scenario("after a restart, the pet is where it was put", async () => {
  await petWindow();
  // The place is kept once the window settles there.
  await until("the place stored", () => app.eval("main",
    "return JSON.parse(localStorage.getItem('mimble.settings.v3')).places.some((p) => p.x === 420 && p.y === 260);"));
  await app.stop();
  const again = new App();
  try {
    await again.loaded("main");
    const window = await until("the pet window again", () => windowsByRole().main?.[0], 20000);
    await until("the pet at 420, 260", () => {
      const info = windowInfo(window);
      return info.mapState === "IsViewable" && info.x === 420 && info.y === 260;
    });
  } finally {
    await again.stop();
  }
});

await app.stop();

await scenario("with no X server to reach, the program says it needs XWayland and ends with 1", async () => {
  // Started bare: it ends before any page could be probed.
  const env = { ...process.env, XDG_DATA_HOME: join(WORK, "data") };
  delete env.DISPLAY;
  const lonely = spawnSync(process.env.MIMBLE_APP, [], { env, encoding: "utf8", timeout: 20000 });
  assertEqual(lonely.status, 1, "exit code");
  assert(/needs XWayland on Wayland desktops/.test(lonely.stderr), `said why: ${lonely.stderr}`);
  assertEqual(lonely.stderr.trim().split("\n").length, 1, `one line: ${lonely.stderr}`);
});

watcher.proc.kill();
mutter.kill();
finish(app);
