// Measures the running program (see run-app). Figures go to standard output as
// "name: value unit"; the per-process split of each CPU figure goes to standard error.
import { execFileSync, spawn } from "node:child_process";
import { mkdirSync, openSync, readdirSync, readFileSync, writeFileSync, closeSync } from "node:fs";
import { join } from "node:path";
import { setTimeout as sleep } from "node:timers/promises";

const WORK = process.env.MIMBLE_BENCH_WORK;
const BUILD = process.env.MIMBLE_BUILD_DIR;
const SETTLE_MS = 8000;
const IDLE_MS = 30000;
const TYPING_MS = 10000;
const TICK = Number(execFileSync("getconf", ["CLK_TCK"], { encoding: "utf8" }).trim());

const figure = (name, value, unit) => console.log(`${name}: ${value} ${unit}`);
const note = (text) => process.stderr.write(`run-app: ${text}\n`);

// ---- the process tree ------------------------------------------------------------------------

function parentsOf() {
  const parents = new Map();
  for (const entry of readdirSync("/proc")) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = readFileSync(`/proc/${entry}/stat`, "utf8");
      const fields = stat.slice(stat.lastIndexOf(")") + 2).split(" ");
      parents.set(Number(entry), Number(fields[1]));
    } catch {}
  }
  return parents;
}
function tree(root) {
  const parents = parentsOf();
  const pids = [root];
  for (let i = 0; i < pids.length; i++) {
    for (const [pid, parent] of parents) if (parent === pids[i]) pids.push(pid);
  }
  return pids;
}
function nameOf(pid) {
  try { return readFileSync(`/proc/${pid}/comm`, "utf8").trim(); } catch { return "?"; }
}
function cpuTicks(pid) {
  try {
    const stat = readFileSync(`/proc/${pid}/stat`, "utf8");
    const fields = stat.slice(stat.lastIndexOf(")") + 2).split(" ");
    return Number(fields[11]) + Number(fields[12]);  // utime + stime
  } catch { return null; }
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
// Percent of one core used by the tree while `during` runs, with the split by process and
// the busiest threads.
async function cpuPercent(root, during) {
  const pids = tree(root);
  const before = new Map(pids.map((p) => [p, cpuTicks(p)]));
  const threadsBefore = threadTicks(pids);
  const started = performance.now();
  await during();
  const seconds = (performance.now() - started) / 1000;
  const threads = [];
  for (const [name, end] of threadTicks(pids)) {
    const start = threadsBefore.get(name);
    if (start === undefined) continue;
    threads.push([name.replace(/#\d+$/, ""), ((end - start) / TICK / seconds) * 100]);
  }
  threads.sort((a, b) => b[1] - a[1]);
  const busiest = threads.slice(0, 5).map(([n, pct]) => `${n} ${pct.toFixed(2)} %`).join(", ");
  const split = [];
  let total = 0;
  for (const pid of pids) {
    const end = cpuTicks(pid);
    if (end === null || before.get(pid) === null) continue;
    const pct = ((end - before.get(pid)) / TICK / seconds) * 100;
    total += pct;
    split.push(`${nameOf(pid)} ${pct.toFixed(2)} %`);
  }
  return { total, split: `${split.join(", ")}; busiest threads: ${busiest}` };
}

// ---- programs ----------------------------------------------------------------------------------

let runs = 0;
function launch(program, { probe = false, env = {} } = {}) {
  const dir = join(WORK, `run${++runs}`);
  mkdirSync(dir, { recursive: true });
  const extra = { XDG_DATA_HOME: join(dir, "data"), XDG_CACHE_HOME: join(dir, "cache"), ...env };
  let cmd = null;
  let events = null;
  if (probe) {
    execFileSync("mkfifo", [join(dir, "cmd")]);
    events = join(dir, "events.jsonl");
    writeFileSync(events, "");
    Object.assign(extra, { GTK_MODULES: join(WORK, "libmimble-probe.so"), MIMBLE_PROBE_DIR: dir });
  }
  const launchedAt = Date.now();
  const proc = spawn(program, [], { env: { ...process.env, ...extra }, stdio: "ignore" });
  if (probe) cmd = openSync(join(dir, "cmd"), "w");
  const exited = new Promise((resolve) => proc.on("exit", resolve));
  const readEvents = () =>
    readFileSync(events, "utf8").split("\n").filter(Boolean).map((l) => JSON.parse(l));
  return {
    proc, launchedAt, readEvents,
    send: (line) => writeFileSync(cmd, line + "\n"),
    async stop() {
      proc.kill("SIGTERM");
      await Promise.race([exited, sleep(5000)]);
      if (cmd !== null) closeSync(cmd);
    },
  };
}
async function until(what, check, timeoutMs = 15000) {
  const end = Date.now() + timeoutMs;
  for (;;) {
    const value = check();
    if (value) return value;
    if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
    await sleep(5);
  }
}
const xdotool = (...args) => execFileSync("xdotool", args, { stdio: "ignore" });
const round = (n, digits = 1) => Number(n.toFixed(digits));

// ---- 1. start time and key latency (with the probe) -------------------------------------

{
  const app = launch(join(BUILD, "mimble"), { probe: true });
  const mapped = await until("the pet window mapped", () =>
    app.readEvents().find((e) => e.k === "map" && e.role === "main"));
  figure("app_start_ms", Math.round(mapped.t - app.launchedAt), "ms");
  await until("the pet page", () => app.readEvents().find((e) => e.k === "loaded" && e.label === "main"));
  await sleep(SETTLE_MS);
  const latencies = [];
  const aKeycode = 38;  // the A key of Xvfb's keymap
  for (let i = 0; i < 60; i++) {
    const id = `k${i}`;
    const seen = app.readEvents().length;
    app.send(`xtest ${id} ${aKeycode}`);
    const sent = await until("the XTEST report", () => app.readEvents().slice(seen).find((e) => e.k === "xtest" && e.id === id));
    const received = await until("the page's keyDown", () => app.readEvents().slice(seen).find(
      (e) => e.k === "event" && e.label === "main" && e.event === "pet-input" && e.payload.type === "keyDown"));
    latencies.push(received.t - sent.t0);
    await sleep(100);
  }
  latencies.sort((a, b) => a - b);
  figure("key_to_page_ms_p95", round(latencies[Math.ceil(latencies.length * 0.95) - 1], 2), "ms");
  note(`key to page: median ${round(latencies[Math.floor(latencies.length / 2)], 2)} ms over ${latencies.length} keys`);
  await app.stop();
}

// ---- 2. memory, idle and typing CPU of the shipped program --------------------------------

{
  const app = launch(join(BUILD, "mimble"));
  await sleep(SETTLE_MS);
  figure("app_pss_mb", round(pssMb(app.proc.pid)), "MB");
  const idle = await cpuPercent(app.proc.pid, () => sleep(IDLE_MS));
  figure("app_idle_cpu_pct", round(idle.total, 2), "%");
  note(`idle split: ${idle.split}`);
  const keys = Array(TYPING_MS / 100).fill("a");
  const typing = await cpuPercent(app.proc.pid, async () => {
    execFileSync("xdotool", ["key", "--delay", "100", ...keys], { stdio: "ignore" });
  });
  figure("app_typing_cpu_pct", round(typing.total, 2), "%");
  note(`typing split: ${typing.split}`);
  await app.stop();
}

// ---- 3. idle CPU with hardware acceleration never used (the bench's build) ---------------

{
  const app = launch(join(BUILD, "mimble-bench"), { env: { MIMBLE_BENCH_HW_ACCEL: "never" } });
  await sleep(SETTLE_MS);
  const idle = await cpuPercent(app.proc.pid, () => sleep(IDLE_MS));
  figure("app_idle_cpu_pct_accel_never", round(idle.total, 2), "%");
  note(`idle split (accel never): ${idle.split}`);
  await app.stop();
}

// ---- 4. the baseline: an empty WebKitGTK window -------------------------------------------

{
  const app = launch(join(WORK, "baseline-window"));
  await sleep(SETTLE_MS);
  figure("baseline_pss_mb", round(pssMb(app.proc.pid)), "MB");
  const idle = await cpuPercent(app.proc.pid, () => sleep(IDLE_MS));
  figure("baseline_idle_cpu_pct", round(idle.total, 2), "%");
  note(`baseline idle split: ${idle.split}`);
  await app.stop();
}
