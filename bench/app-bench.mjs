// Measures the running program (see run-app). Figures go to standard output as
// "name: value unit"; the per-process split of each CPU figure goes to standard error.
//
// CPU figures are the program's process tree plus the display server's extra work over what
// it does for the baseline window at rest, or with the pointer moving for the pointer's figure
// (a user's machine pays for both), in percent of one core. This machine is shared and noisy: each state is measured over several
// windows and the median window's figure is reported.
//
// The states: awake as each animal (idle), asleep, typing (8 keys a second), the pointer moving
// (1000 relative moves a second round a square away from the pet, whose eyes follow it), the
// session locked (a stand-in logind on a system bus of the bench's own says so; the page has
// heard it is unseen and drawn no frame for a second before the windows start), and the pet
// hidden (Ctrl+Alt+H; its window unmapped and no frame drawn for a second before).
//
// Beside each CPU figure, over the same windows: how many frames a second the web view
// composited (what the CPU paid for: each frame costs about the same whatever changed in it),
// the share of the tree's CPU that Mesa's software rasteriser took, and the CPU figure without
// that share (each window's figure less its own share: one measurement, not two medians).
// Without a GPU, WebKit composites through Mesa's llvmpipe, whose worker threads draw every
// frame on the CPU; a machine with a GPU would not pay that share. It is a floor: the
// compositor thread's own GL calls run in llvmpipe too but cannot be told apart from WebKit's
// work.
//
// Key latency: from the probe pressing a key through XTEST to the page's keyDown reaching the
// probe again, both read by the probe on its process's monotonic clock (one clock: the page's
// performance.timeOrigin is not the host's). It includes the page's message back to the host,
// so it errs long.
import { execFile, execFileSync, spawn } from "node:child_process";
import { mkdirSync, openSync, readdirSync, readFileSync, writeFileSync, closeSync } from "node:fs";
import { join } from "node:path";
import { setTimeout as sleep } from "node:timers/promises";
import { promisify } from "node:util";

const WORK = process.env.MIMBLE_BENCH_WORK;
const BUILD = process.env.MIMBLE_BUILD_DIR;
const DISPLAY_SERVER = Number(process.env.MIMBLE_BENCH_XVFB_PID);
const SETTLE_MS = 8000;
const WINDOW_MS = 8000;
const WINDOWS = 4;
const TYPING_MS = 20000;
const TYPING_KEY_MS = 125; // 8 keys a second
const TYPING_WINDOWS = 2;
const GROWTH_KEYS = 10000;
const GROWTH_KEY_MS = 5;
const REST_MS = 30000;
const A_KEYCODE = 38; // the A key of Xvfb's keymap
const HOTKEY = [37, 64, 43]; // Ctrl+Alt+H in Xvfb's keymap: Control_L, Alt_L, H
const KEY_SAMPLES = 60;
const POINTER_MOVES_PER_S = 1000;
// The square the pointer goes round: clear of the baseline window (the top-left corner, where
// a bare X server leaves it) and of the pet (the bottom-right corner, where it starts).
const POINTER_SQUARE = { x: 480, y: 100, side: 240 };
const QUIET_MS = 1000; // no frame drawn for this long: the page has gone to rest
const INJECTOR = join(WORK, "flood-injector");
// Mesa's llvmpipe names its rasteriser threads so, one per core.
const SOFTWARE_GL_THREAD = /\/llvmpipe-\d+#\d+$/;
const TICK = Number(execFileSync("getconf", ["CLK_TCK"], { encoding: "utf8" }).trim());

const figure = (name, value, unit) => console.log(`${name}: ${value} ${unit}`);
const note = (text) => process.stderr.write(`run-app: ${text}\n`);
const round = (n, digits = 1) => Number(n.toFixed(digits));
const median = (xs) => {
  const s = [...xs].sort((a, b) => a - b);
  const m = s.length >> 1;
  return s.length % 2 ? s[m] : (s[m - 1] + s[m]) / 2;
};

// ---- the process tree ------------------------------------------------------------------------

function statFields(path) {
  try {
    const stat = readFileSync(`/proc/${path}/stat`, "utf8");
    return stat.slice(stat.lastIndexOf(")") + 2).split(" ");
  } catch {
    return null;
  }
}
function tree(root) {
  const parents = new Map();
  for (const entry of readdirSync("/proc")) {
    if (!/^\d+$/.test(entry)) continue;
    const fields = statFields(entry);
    if (fields) parents.set(Number(entry), Number(fields[1]));
  }
  const pids = [root];
  for (let i = 0; i < pids.length; i++) {
    for (const [pid, parent] of parents) if (parent === pids[i]) pids.push(pid);
  }
  return pids;
}
function nameOf(path) {
  try { return readFileSync(`/proc/${path}/comm`, "utf8").trim(); } catch { return "?"; }
}
function cpuTicks(path) {
  const fields = statFields(path);
  return fields ? Number(fields[11]) + Number(fields[12]) : null; // utime + stime
}
function pssMb(root) {
  let kb = 0;
  for (const pid of tree(root)) {
    try {
      const match = readFileSync(`/proc/${pid}/smaps_rollup`, "utf8").match(/^Pss:\s+(\d+) kB/m);
      if (match) kb += Number(match[1]);
    } catch {}
  }
  return kb / 1024;
}
function threadTicks(pids) {
  const ticks = new Map();
  for (const pid of pids) {
    let tasks = [];
    try { tasks = readdirSync(`/proc/${pid}/task`); } catch { continue; }
    for (const tid of tasks) {
      const t = cpuTicks(`${pid}/task/${tid}`);
      if (t !== null) ticks.set(`${nameOf(pid)}/${nameOf(`${pid}/task/${tid}`)}#${tid}`, t);
    }
  }
  return ticks;
}

/**
 * Percent of one core used by the tree, by its software GL threads and by the display server
 * while `during` runs, with the split by process and the busiest threads; and the frames a
 * second the web view composited, from `frames` (the probe's count and its time, read before
 * and after the CPU window, so the reads cost the window nothing).
 */
async function cpuPercent(root, during, frames) {
  const framesBefore = await frames();
  const pids = tree(root);
  const before = new Map(pids.map((p) => [p, cpuTicks(p)]));
  const threadsBefore = threadTicks(pids);
  const displayBefore = cpuTicks(DISPLAY_SERVER);
  const started = performance.now();
  await during();
  const seconds = (performance.now() - started) / 1000;
  const pct = (ticks) => (ticks / TICK / seconds) * 100;
  const threads = [];
  let swgl = 0;
  for (const [name, end] of threadTicks(pids)) {
    const start = threadsBefore.get(name);
    if (start === undefined) continue;
    threads.push([name.replace(/#\d+$/, ""), pct(end - start)]);
    if (SOFTWARE_GL_THREAD.test(name)) swgl += pct(end - start);
  }
  threads.sort((a, b) => b[1] - a[1]);
  const split = [];
  let tree_ = 0;
  for (const pid of pids) {
    const end = cpuTicks(pid);
    if (end === null || before.get(pid) === null) continue;
    tree_ += pct(end - before.get(pid));
    split.push(`${nameOf(pid)} ${pct(end - before.get(pid)).toFixed(2)} %`);
  }
  const display = pct(cpuTicks(DISPLAY_SERVER) - displayBefore);
  const framesAfter = await frames();
  const fps = ((framesAfter.frames - framesBefore.frames) / (framesAfter.t - framesBefore.t)) * 1000;
  const busiest = threads.slice(0, 5).map(([n, p]) => `${n} ${p.toFixed(2)} %`).join(", ");
  return {
    tree: tree_, display, swgl, fps,
    detail: `${split.join(", ")}, display server ${display.toFixed(2)} %; software GL ${swgl.toFixed(2)} %; ` +
      `${fps.toFixed(1)} composited frames/s; busiest threads: ${busiest}`,
  };
}

/**
 * `count` windows of `during` in `app`: the medians of each window's figure (the tree's CPU
 * plus the display server's beyond `displayBase`), of that figure without its software GL
 * share, of the software GL share, of the display server's share, and of the frames a second
 * composited by the window `view`.
 */
async function medianCpu(app, view, label, count, during, displayBase = 0) {
  const runs = [];
  for (let i = 0; i < count; i++) {
    const r = await cpuPercent(app.proc.pid, during, () => app.frames(view));
    r.cost = r.tree + Math.max(0, r.display - displayBase);
    r.nogl = r.cost - r.swgl;
    runs.push(r);
  }
  for (const r of runs) note(`${label}: ${r.detail}`);
  const of = (key) => median(runs.map((r) => r[key]));
  return { cost: of("cost"), nogl: of("nogl"), display: of("display"), swgl: of("swgl"), fps: of("fps") };
}

/** A state's figures: `<stem>_cpu_pct`, and beside it `_nogl_cpu_pct`, the frames and the GL share. */
function cpuFigures(stem, suffix, m) {
  figure(`${stem}_cpu_pct${suffix}`, round(m.cost, 2), "%");
  figure(`${stem}_nogl_cpu_pct${suffix}`, round(m.nogl, 2), "%");
  figure(`${stem}_composited_frames_per_s${suffix}`, round(m.fps), "/s");
  figure(`${stem}_swgl_cpu_pct${suffix}`, round(m.swgl, 2), "%");
}

// ---- programs ----------------------------------------------------------------------------------

let runs = 0;
function launch(program, { listen = false } = {}) {
  const dir = join(WORK, `run${++runs}`);
  mkdirSync(dir, { recursive: true });
  execFileSync("mkfifo", [join(dir, "cmd")]);
  const events = join(dir, "events.jsonl");
  writeFileSync(events, "");
  const env = {
    ...process.env,
    XDG_DATA_HOME: join(dir, "data"),
    XDG_CACHE_HOME: join(dir, "cache"),
    GTK_MODULES: join(WORK, "libmimble-probe.so"),
    MIMBLE_PROBE_DIR: dir,
    // The probe follows the page's events only where a figure needs them: its own work per
    // event is not the program's.
    MIMBLE_PROBE_LISTEN: listen ? "1" : "0",
  };
  const launchedAt = Date.now();
  const proc = spawn(program, [], { env, stdio: "ignore" });
  const cmd = openSync(join(dir, "cmd"), "w");
  const exited = new Promise((resolve) => proc.on("exit", resolve));
  // The probe may be writing a line as it is read: only whole lines count.
  const readEvents = () =>
    readFileSync(events, "utf8").split("\n").slice(0, -1).filter(Boolean).map((l) => JSON.parse(l));
  let ids = 0;
  /** A probe command (see probe.c) and its report, of the kind `reply` (the command's own by default). */
  const probe = async (verb, args = [], reply = verb) => {
    const id = `p${++ids}`;
    writeFileSync(cmd, `${[verb, id, ...args].join(" ")}\n`);
    const report = await until(`${verb} ${id}`, () => readEvents().find((e) => e.k === reply && e.id === id));
    if (report.error) throw new Error(`${verb}: ${report.error}`);
    return report;
  };
  return {
    proc, launchedAt, readEvents, probe,
    send: (line) => writeFileSync(cmd, line + "\n"),
    async eval(body) {
      const reply = await probe("eval", ["main", body.replace(/\n/g, " ")]);
      if (!reply.ok) throw new Error(`eval failed: ${reply.error}`);
      return reply.value;
    },
    /** The frames composited so far by the window `label`'s web view ("*": all), and when. */
    frames: (label) => probe("frames", [label]),
    /** Whether the window `label` ("*": the first) is viewable, where it is, and the screen's size. */
    window: (label) => probe("window", [label]),
    async stop() {
      proc.kill("SIGTERM");
      await Promise.race([exited, sleep(5000)]);
      closeSync(cmd);
    },
  };
}
/** Whether `check` holds within `timeoutMs`, polled as `until` polls. */
async function within(timeoutMs, check) {
  const end = Date.now() + timeoutMs;
  while (!(await check())) {
    if (Date.now() > end) return false;
    await sleep(5);
  }
  return true;
}
async function until(what, check, timeoutMs = 20000) {
  let value;
  if (await within(timeoutMs, async () => (value = await check()))) return value;
  throw new Error(`timed out waiting for ${what}`);
}
/**
 * Sends `count` presses of the A key through the probe, one every `everyMs`; waits for the last.
 * The probe types from the program's own main loop, so a busy machine slows the typing down:
 * ten thousand keys took 80 s on a quiet one and over 220 s beside other test runs.
 */
async function typeKeys(app, id, count, everyMs) {
  app.send(`keys ${id} ${A_KEYCODE} ${count} ${everyMs}`);
  await until(`${count} keys`, () => app.readEvents().find((e) => e.k === "keys" && e.id === id), count * everyMs * 12 + 60000);
}

/** Presses Ctrl+Alt+H through the probe and lets go, as the user does to hide or show the pet. */
async function pressHotkey(app) {
  for (const code of HOTKEY) await app.probe("key", [code, 1]);
  for (const code of [...HOTKEY].reverse()) await app.probe("key", [code, 0]);
}

/** Waits until the web view of the window `view` has drawn no frame for QUIET_MS. */
async function untilResting(app, view, what) {
  await until(what, async () => {
    const before = await app.frames(view);
    await sleep(QUIET_MS);
    return (await app.frames(view)).frames === before.frames;
  }, 30000);
}

/** Moves the pointer round POINTER_SQUARE for `ms`, from the injector; checks that it did. */
async function movePointer(ms) {
  const { x, y, side } = POINTER_SQUARE;
  const { stdout } = await promisify(execFile)(INJECTOR, ["pointer", x, y, side, POINTER_MOVES_PER_S, ms / 1000].map(String));
  const sent = JSON.parse(stdout);
  const [endX, endY] = sent.end;
  if (endX < x || endX > x + side || endY < y || endY > y + side) {
    throw new Error(`the pointer left its square: it ended at ${endX}, ${endY}`);
  }
  note(`pointer: ${sent.moves} moves in ${sent.seconds} s, at most ${sent.latest_ms} ms behind the schedule`);
}

/** Throws unless the window `label` of `app` lies clear of the pointer's square. */
async function clearOfPointer(app, label) {
  const w = await app.window(label);
  const { x, y, side } = POINTER_SQUARE;
  const apart = w.x >= x + side || w.x + w.width <= x || w.y >= y + side || w.y + w.height <= y;
  if (!apart) throw new Error(`the pointer's square (${x}, ${y}, ${side}) overlaps the window at ${w.x}, ${w.y}`);
}

// ---- the session's lock: a stand-in logind on a system bus of the bench's own ---------------

// Every program here finds its session's lock on this bus, whatever this machine's own system
// bus says; the lock figure locks it.
const systemBus = spawn("dbus-daemon",
  ["--session", "--nofork", "--nopidfile", `--address=unix:path=${join(WORK, "system-bus")}`, "--print-address=1"],
  { stdio: ["ignore", "pipe", "ignore"] });
let systemBusAddress = "";
systemBus.stdout.on("data", (d) => (systemBusAddress += d));
process.on("exit", () => systemBus.kill());
process.env.DBUS_SYSTEM_BUS_ADDRESS = (await until("the bench's system bus", () => systemBusAddress.includes("\n") && systemBusAddress)).trim();
// It acts on the lines sent to it and prints each one back (tests/e2e/login_manager.c); it
// leaves the bus when its input ends, with this script.
const logind = spawn(join(WORK, "login-manager"), [], { stdio: ["pipe", "pipe", "inherit"] });
let logindSaid = "";
logind.stdout.on("data", (d) => (logindSaid += d));
const logindLines = () => logindSaid.split("\n").filter(Boolean);
await until("the stand-in logind", () => logindLines().includes("ready"));
async function tellLogind(line) {
  const done = logindLines().filter((l) => l === line).length;
  logind.stdin.write(`${line}\n`);
  await until(`the stand-in logind's "${line}"`, () => logindLines().filter((l) => l === line).length > done);
}
/** Whether `app` has found its session on the stand-in logind and read whether it is locked. */
function followsLock(app) {
  const lines = logindLines();
  const asked = lines.indexOf(`asked GetSessionByPID (${app.proc.pid},)`);
  return asked >= 0 && lines.slice(asked).includes("read LockedHint");
}

// ---- 1. the baseline: an empty WebKitGTK window -------------------------------------------

const baseline = launch(join(WORK, "baseline-window"));
await sleep(SETTLE_MS);
const baselinePss = pssMb(baseline.proc.pid);
figure("baseline_pss_mb", round(baselinePss), "MB");
// The baseline's window has no role, so no label: its one web view is all the process has.
const baselineIdle = await medianCpu(baseline, "*", "baseline idle", WINDOWS, () => sleep(WINDOW_MS));
cpuFigures("baseline_idle", "", baselineIdle);
// The display server's work for the pointer alone (the injector's requests, the cursor) is
// what any program beside it would see; the program's pointer figure counts only its own.
await clearOfPointer(baseline, "*");
const baselinePointer = await medianCpu(baseline, "*", "baseline pointer", WINDOWS, () => movePointer(WINDOW_MS));
cpuFigures("baseline_pointer", "", baselinePointer);
await baseline.stop();

// ---- 2. start time and key latency --------------------------------------------------------

{
  const app = launch(join(BUILD, "mimble"), { listen: true });
  const mapped = await until("the pet window mapped", () =>
    app.readEvents().find((e) => e.k === "map" && e.role === "main"));
  figure("app_start_ms", Math.round(mapped.t - app.launchedAt), "ms");
  await until("the pet page", () => app.readEvents().find((e) => e.k === "loaded" && e.label === "main"));
  await sleep(SETTLE_MS);
  const latencies = [];
  for (let i = 0; i < KEY_SAMPLES; i++) {
    const seen = app.readEvents().length;
    const sent = await app.probe("xtest", [A_KEYCODE]);
    const received = await until("the page's keyDown", () => app.readEvents().slice(seen).find(
      (e) => e.k === "event" && e.label === "main" && e.event === "pet-input" && e.payload.type === "keyDown"));
    latencies.push(received.received_ms - sent.sent_ms);
    await sleep(100);
  }
  latencies.sort((a, b) => a - b);
  figure("key_to_page_ms_p50", round(median(latencies), 2), "ms");
  figure("key_to_page_ms_p95", round(latencies[Math.ceil(latencies.length * 0.95) - 1], 2), "ms");
  note(`key to page: ${round(latencies[0], 2)} to ${round(latencies.at(-1), 2)} ms over ${latencies.length} keys`);
  await app.stop();
}

// ---- 3. memory and CPU of the program: awake, the pointer moving, asleep, typing, after many
// ---- keys, the session locked, hidden ------------------------------------------------------

{
  const app = launch(join(BUILD, "mimble"));
  await until("the pet page", () => app.readEvents().find((e) => e.k === "loaded" && e.label === "main"));
  // A build from before the program followed the lock is measured all the same: what it pays
  // while the session is locked is what it pays drawing on (the bench compares builds).
  const restsWhenLocked = await within(10000, () => followsLock(app));
  if (!restsWhenLocked) note("this build does not follow the session's lock: it is measured drawing on while locked");
  // A long nap time keeps the pet awake (blinking, glancing, breathing, swaying its tail)
  // through the idle windows.
  await app.eval(`const s = JSON.parse(localStorage.getItem("mimble.settings.v3") || "{}");
    window.__MIMBLE__.emit("settings-changed", { ...s, sleepAfterSec: 600 }); return true`);
  await sleep(SETTLE_MS);
  const pss = pssMb(app.proc.pid);
  figure("app_pss_mb", round(pss), "MB");
  note(`memory: ${round(pss / baselinePss, 3)} x the baseline window's`);

  const idle = await medianCpu(app, "main", "idle", WINDOWS, () => sleep(WINDOW_MS), baselineIdle.display);
  cpuFigures("app_idle", "", idle);
  figure("display_idle_cpu_pct", round(Math.max(0, idle.display - baselineIdle.display), 2), "%");

  // The same settled pet as each other animal in its default coat, switched at run time as the
  // dashboard switches it (the sender writes the whole record, fur and eye included), then
  // back to the cat for the figures below.
  const switchTo = (animal, coatId, fur, eye) =>
    app.eval(`const s = JSON.parse(localStorage.getItem("mimble.settings.v3") || "{}");
      window.__MIMBLE__.emit("settings-changed", { ...s, sleepAfterSec: 600, animal: "${animal}", coatId: "${coatId}",
        fur: "${fur}", eye: "${eye}" }); return true`);
  for (const [animal, coatId, fur, eye] of [["dog", "golden", "#e3a75a", "#4a2c17"], ["bunny", "snow", "#fbf8f3", "#3a1e22"]]) {
    await switchTo(animal, coatId, fur, eye);
    await sleep(SETTLE_MS);
    const m = await medianCpu(app, "main", `idle ${animal}`, WINDOWS, () => sleep(WINDOW_MS), baselineIdle.display);
    cpuFigures("app_idle", `_${animal}`, m);
  }
  await switchTo("cat", "black", "#111111", "#f08a3c");
  await sleep(SETTLE_MS);

  // The mouse moving all the while, elsewhere on the screen.
  await clearOfPointer(app, "main");
  const pointer = await medianCpu(app, "main", "pointer", WINDOWS, () => movePointer(WINDOW_MS), baselinePointer.display);
  cpuFigures("app_pointer", "", pointer);
  await sleep(SETTLE_MS);

  await app.eval(`window.__MIMBLE__.emit("pet-demo", "nap"); return true`);
  await sleep(SETTLE_MS); // asleep after 1.9 s, then the slow sleep spring settles
  const asleep = await medianCpu(app, "main", "asleep", WINDOWS, () => sleep(WINDOW_MS), baselineIdle.display);
  cpuFigures("app_asleep", "", asleep);

  await app.eval(`window.__MIMBLE__.emit("pet-demo", "wake"); return true`);
  await sleep(3000);
  let windows = 0;
  const typing = await medianCpu(app, "main", "typing", TYPING_WINDOWS, () =>
    typeKeys(app, `t${++windows}`, TYPING_MS / TYPING_KEY_MS, TYPING_KEY_MS), baselineIdle.display);
  cpuFigures("app_typing", "", typing);

  await sleep(REST_MS);
  const before = pssMb(app.proc.pid);
  note(`memory after the first typing and ${REST_MS / 1000} s of rest: ${round(before)} MB (${round(before - pss)} MB over the start)`);
  await typeKeys(app, "growth", GROWTH_KEYS, GROWTH_KEY_MS);
  await sleep(REST_MS);
  const after = pssMb(app.proc.pid);
  figure("app_key_growth_mb", round(after - before), "MB");
  note(`memory after ${GROWTH_KEYS} more keys and ${REST_MS / 1000} s of rest: ${round(after)} MB`);

  // The session locked: measured once the page has heard it is unseen and drawn its last frame.
  await app.eval(`window.__benchUnseen = null;
    window.__MIMBLE__.listen("pet-unseen", (unseen) => { window.__benchUnseen = unseen; }); return true`);
  await tellLogind("lock");
  if (restsWhenLocked) {
    await until("the page told the pet is unseen", async () => (await app.eval("return window.__benchUnseen")) === true);
    await untilResting(app, "main", "no frame drawn while the session is locked");
  }
  const unseen = await medianCpu(app, "main", "unseen", WINDOWS, () => sleep(WINDOW_MS), baselineIdle.display);
  cpuFigures("app_unseen", "", unseen);
  await tellLogind("unlock");
  if (restsWhenLocked) {
    await until("the page told the pet is seen", async () => (await app.eval("return window.__benchUnseen")) === false);
  }
  await sleep(SETTLE_MS);

  // Hidden from the hotkey: measured once its window is unmapped and its view has stopped drawing.
  await pressHotkey(app);
  await until("the pet window hidden", async () => !(await app.window("main")).viewable);
  await untilResting(app, "main", "no frame drawn while the pet is hidden");
  const hidden = await medianCpu(app, "main", "hidden", WINDOWS, () => sleep(WINDOW_MS), baselineIdle.display);
  cpuFigures("app_hidden", "", hidden);
  await pressHotkey(app);
  await until("the pet window shown again", async () => (await app.window("main")).viewable);
  await app.stop();
}

// ---- 4. the dashboard: what it costs open, and that closing it gives the memory back -------

{
  const app = launch(join(BUILD, "mimble"));
  await until("the pet page", () => app.readEvents().find((e) => e.k === "loaded" && e.label === "main"));
  await sleep(SETTLE_MS);
  const before = pssMb(app.proc.pid);
  note(`memory before the dashboard opens: ${round(before)} MB`);
  await app.eval(`await window.__MIMBLE__.invoke("open_dashboard"); return true`);
  await until("the dashboard page", () => app.readEvents().find((e) => e.k === "loaded" && e.label === "dashboard"));
  await sleep(SETTLE_MS);
  figure("app_pss_mb_dashboard_open", round(pssMb(app.proc.pid)), "MB");
  app.send("close d1 dashboard");
  await until("the dashboard closed", () => app.readEvents().find((e) => e.k === "close" && e.id === "d1"));
  // Its web process ends and the pet's settles again.
  await sleep(SETTLE_MS);
  const closed = pssMb(app.proc.pid);
  figure("app_pss_mb_dashboard_closed", round(closed), "MB");
  note(`closing the dashboard left ${round(closed - before)} MB over the figure before it opened`);
  await app.stop();
}

logind.stdin.end();
systemBus.kill();
