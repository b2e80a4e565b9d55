// What the end-to-end scenarios share: the program under test with its pages observed
// through the probe module (probe.c), which GTK loads from GTK_MODULES and which listens
// through each page's own window.__MIMBLE__ bridge, so what it sees is what any page sees;
// the X side (xdotool, xprop, xwininfo); the tray over the private D-Bus session; and the
// scenario runner.
import { execFileSync, spawn } from "node:child_process";
import { closeSync, mkdirSync, openSync, readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { setTimeout as sleep } from "node:timers/promises";

export const APP = process.env.MIMBLE_APP;
export const WORK = process.env.MIMBLE_E2E_WORK;
const PROBE = process.env.MIMBLE_PROBE_MODULE;
const WATCHER = process.env.MIMBLE_SNI_WATCHER;
export const DATA = join(WORK, "data");
mkdirSync(join(WORK, "home"), { recursive: true });

export function run(cmd, ...args) {
  return execFileSync(cmd, args, { encoding: "utf8", stdio: ["ignore", "pipe", "pipe"] }).trim();
}
export const xdotool = (...args) => run("xdotool", ...args);

export async function until(what, check, timeoutMs = 8000) {
  const end = Date.now() + timeoutMs;
  for (;;) {
    const value = await check();
    if (value) return value;
    if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
    await sleep(25);
  }
}

export function assert(condition, message) {
  if (!condition) throw new Error(message);
}
export function assertEqual(actual, expected, message) {
  const a = JSON.stringify(actual);
  const e = JSON.stringify(expected);
  if (a !== e) throw new Error(`${message}: expected ${e}, got ${a}`);
}

// ---- the program under test ---------------------------------------------------------------

let runs = 0;
export class App {
  // `env` adds to the environment; a variable set to null is removed from it.
  constructor(env = {}, program = APP) {
    // Several scenario files share the work folder: each program's folder is its own.
    this.dir = join(WORK, `run-${process.pid}-${++runs}`);
    mkdirSync(this.dir, { recursive: true });
    run("mkfifo", join(this.dir, "cmd"));
    this.eventsPath = join(this.dir, "events.jsonl");
    writeFileSync(this.eventsPath, "");
    this.events = [];
    this.read = 0;
    this.nextId = 1;
    this.stderr = "";
    const environment = {
      ...process.env,
      XDG_DATA_HOME: DATA,
      XDG_CACHE_HOME: join(WORK, "cache"),
      HOME: join(WORK, "home"),
      GTK_MODULES: PROBE,
      MIMBLE_PROBE_DIR: this.dir,
      ...env,
    };
    for (const [name, value] of Object.entries(environment)) if (value === null) delete environment[name];
    this.proc = spawn(program, [], { env: environment, stdio: ["ignore", "ignore", "pipe"] });
    this.proc.stderr.on("data", (d) => (this.stderr += d));
    this.exited = new Promise((resolve) => this.proc.on("exit", (code, signal) => resolve({ code, signal })));
    // Kept open so the probe's FIFO never reports end of file.
    this.cmd = openSync(join(this.dir, "cmd"), "w");
  }

  poll() {
    const text = readFileSync(this.eventsPath, "utf8");
    const lines = text.slice(this.read).split("\n");
    const complete = lines.slice(0, -1);
    this.read += complete.reduce((n, l) => n + l.length + 1, 0);
    for (const line of complete) if (line) this.events.push(JSON.parse(line));
    return this.events;
  }

  mark() {
    return this.poll().length;
  }
  since(mark, filter = () => true) {
    return this.poll().slice(mark).filter(filter);
  }
  pageEvents(mark, label, event) {
    return this.since(mark, (e) => e.k === "event" && e.label === label && e.event === event).map((e) => e.payload);
  }

  async eval(label, body) {
    const id = String(this.nextId++);
    const mark = this.mark();
    writeFileSync(this.cmd, `eval ${id} ${label} ${body.replace(/\n/g, " ")}\n`);
    const reply = await until(`eval ${id} in ${label}`, () =>
      this.since(mark).find((e) => e.k === "eval" && e.id === id));
    if (!reply.ok) throw new Error(`eval in ${label} failed: ${reply.error}`);
    return reply.value;
  }

  // A probe command (see probe.c) and its report, of one of the kinds `replies` (the
  // command's own by default).
  async probe(verb, args = [], replies = [verb]) {
    const id = String(this.nextId++);
    const mark = this.mark();
    writeFileSync(this.cmd, `${[verb, id, ...args].join(" ")}\n`);
    return until(`${verb} ${id}`, () => this.since(mark).find((e) => e.id === id && replies.includes(e.k)));
  }

  async loaded(label) {
    // A cold start (fonts, shader caches) on a busy machine takes a while.
    return until(`the ${label} page`, () => this.poll().find((e) => e.k === "loaded" && e.label === label), 20000);
  }

  get running() {
    return this.proc.exitCode === null && this.proc.signalCode === null;
  }

  // Also for a program that has ended by itself, as often as asked.
  async stop() {
    if (this.running) this.proc.kill("SIGTERM");
    await this.exited;
    if (this.cmd === undefined) return;
    closeSync(this.cmd);
    this.cmd = undefined;
  }
}

// ---- the X side ---------------------------------------------------------------------------

export function windowsByRole() {
  let ids = [];
  try {
    ids = xdotool("search", "--name", "^Mimble$").split("\n").filter(Boolean);
  } catch {
    return {};
  }
  const roles = {};
  for (const id of ids) {
    const role = run("xprop", "-id", id, "WM_WINDOW_ROLE").match(/"(.*)"/);
    if (role) (roles[role[1]] ??= []).push(id);
  }
  return roles;
}
// The window's xwininfo once it is mapped and viewable.
export function mappedWindow(id) {
  return until("the window mapped", () => {
    const info = windowInfo(id);
    return info.mapState === "IsViewable" && info;
  });
}

export function windowInfo(id) {
  const text = run("xwininfo", "-id", id);
  const num = (re) => Number(text.match(re)[1]);
  return {
    mapState: text.match(/Map State: (\w+)/)[1],
    x: num(/Absolute upper-left X:\s+(-?\d+)/),
    y: num(/Absolute upper-left Y:\s+(-?\d+)/),
    width: num(/Width:\s+(\d+)/),
    height: num(/Height:\s+(\d+)/),
    depth: num(/Depth:\s+(\d+)/),
  };
}
export const focusedWindow = () => String(Number(xdotool("getwindowfocus")));

// Another X client to hold the focus while keys are typed.
export function startOtherClient() {
  const proc = spawn("xev", ["-geometry", "200x100+900+600", "-name", "other-client"], { stdio: "ignore" });
  return proc;
}

// ---- the tray, over D-Bus ------------------------------------------------------------------

export function startWatcher() {
  const proc = spawn(WATCHER, [], { stdio: ["ignore", "pipe", "inherit"] });
  let out = "";
  proc.stdout.on("data", (d) => (out += d));
  return { proc, lines: () => out.split("\n").filter(Boolean) };
}
// The tray item's bus name that `app` registered with the stand-in tray host, once it has.
export function trayService(watcher, app) {
  const line = watcher.lines().reverse().find((l) => l.startsWith("org.kde.StatusNotifierItem-") && l.includes(`-${app.proc.pid}-`));
  return line && line.split(" ")[0];
}

export const gdbus = (...args) => run("gdbus", "call", "--session", ...args);
export const activate = (service) =>
  gdbus("--dest", service, "--object-path", "/StatusNotifierItem", "--method", "org.kde.StatusNotifierItem.Activate", "--", "0", "0");
export const menuEvent = (service, id) =>
  gdbus("--dest", service, "--object-path", "/MenuBar", "--method", "com.canonical.dbusmenu.Event", "--", String(id), "clicked", "<int32 0>", "0");
function menuLayout(service) {
  return gdbus("--dest", service, "--object-path", "/MenuBar", "--method", "com.canonical.dbusmenu.GetLayout", "--", "0", "-1", "@as []");
}
// A property of the tray item, as D-Bus prints it ("(<'mimble'>,)").
export function trayProperty(service, name) {
  return gdbus("--dest", service, "--object-path", "/StatusNotifierItem", "--method", "org.freedesktop.DBus.Properties.Get", "--",
    "org.kde.StatusNotifierItem", name);
}
export function menuItemId(service, label) {
  const layout = menuLayout(service);
  const re = new RegExp(`\\((\\d+), \\{[^}]*'label': <'${label.replace(/[.*+?^${}()|[\]\\/]/g, "\\$&")}'>`);
  const match = layout.match(re);
  assert(match, `menu item "${label}" not in ${layout}`);
  return Number(match[1]);
}
export function lockChecked(service) {
  const id = menuItemId(service, "Lock (click-through)");
  const value = gdbus("--dest", service, "--object-path", "/MenuBar", "--method", "com.canonical.dbusmenu.GetProperty", "--", String(id), "toggle-state");
  return /<1>/.test(value);
}

// ---- scenarios -------------------------------------------------------------------------------

const results = [];
// MIMBLE_E2E_ONLY=<text> runs only the scenarios whose names hold it (while working on one).
export async function scenario(name, body) {
  if (process.env.MIMBLE_E2E_ONLY && !name.includes(process.env.MIMBLE_E2E_ONLY)) return;
  const started = Date.now();
  try {
    await body();
    results.push({ name, ok: true });
    console.log(`ok   ${name} (${Date.now() - started} ms)`);
  } catch (error) {
    results.push({ name, ok: false });
    console.log(`FAIL ${name}: ${error.message}`);
  }
}

// Reports the scenarios' outcome and ends the process: 0 when every one passed. `app`, when
// given, is the program whose standard error a failure shows.
export function finish(app) {
  const failed = results.filter((r) => !r.ok);
  console.log(`${results.length - failed.length} of ${results.length} end-to-end scenarios passed`);
  if (failed.length && app?.stderr) console.log(`program stderr:\n${app.stderr}`);
  process.exit(failed.length ? 1 : 0);
}
