// An input flood against the running program (see run-flood): 200 key presses and releases
// and 500 relative pointer moves a second for 60 s, from an injector that sends exact
// counts. Figures go to standard output as "name: value unit":
//   flood_keys_lost        presses and releases sent that never reached the pet page
//   flood_min_move_gap_ms  the shortest time between two moves as the page received them
//   flood_hotkey_ms        Ctrl+Alt+H pressed after the flood, to the page's pet-hidden back in
//                          the host: the injector reads the press's time and the probe the
//                          answer's on the monotonic clock, the system's one (a page's own
//                          clock is not the host's); the answer's trip back makes it err long
// Details (keys still held at the end, what the injector sent and how late it ran) go to
// standard error.
import { execFileSync, spawn } from "node:child_process";
import { closeSync, mkdirSync, openSync, readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { setTimeout as sleep } from "node:timers/promises";

const WORK = process.env.MIMBLE_BENCH_WORK;
const BUILD = process.env.MIMBLE_BUILD_DIR;
const INJECTOR = join(WORK, "flood-injector");
const KEYS_PER_S = 200;
const MOVES_PER_S = 500;
const SECONDS = 60;
const SETTLE_MS = 5000;
const QUIET_MS = 3000; // no further event for this long: the page has had all it will get

const figure = (name, value, unit) => console.log(`${name}: ${value} ${unit}`);
const note = (text) => process.stderr.write(`run-flood: ${text}\n`);

async function until(what, check, timeoutMs = 30000) {
  const end = Date.now() + timeoutMs;
  for (;;) {
    const value = await check();
    if (value) return value;
    if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
    await sleep(20);
  }
}

// ---- the program, with the probe module for page access (not for per-event reports) -----

const dir = join(WORK, "run");
mkdirSync(dir, { recursive: true });
execFileSync("mkfifo", [join(dir, "cmd")]);
const eventsPath = join(dir, "events.jsonl");
writeFileSync(eventsPath, "");
const app = spawn(join(BUILD, "mimble"), [], {
  env: {
    ...process.env,
    XDG_DATA_HOME: join(dir, "data"),
    XDG_CACHE_HOME: join(dir, "cache"),
    GTK_MODULES: join(WORK, "libmimble-probe.so"),
    MIMBLE_PROBE_DIR: dir,
    // The page counts for itself: a report per event from the probe would be work of the
    // bench's own on the program's UI thread.
    MIMBLE_PROBE_LISTEN: "0",
  },
  stdio: "ignore",
});
const exited = new Promise((resolve) => app.on("exit", resolve));
const cmd = openSync(join(dir, "cmd"), "w");
const readEvents = () =>
  readFileSync(eventsPath, "utf8").split("\n").slice(0, -1).filter(Boolean).map((l) => JSON.parse(l));
let evals = 0;
async function evalInPage(body) {
  const id = `e${++evals}`;
  writeFileSync(cmd, `eval ${id} main ${body.replace(/\n/g, " ")}\n`);
  const reply = await until(`eval ${id}`, () => readEvents().find((e) => e.k === "eval" && e.id === id));
  if (!reply.ok) throw new Error(`eval failed: ${reply.error}`);
  return reply.value;
}
function inject(...args) {
  return JSON.parse(execFileSync(INJECTOR, args.map(String), { encoding: "utf8", maxBuffer: 1 << 20 }).trim());
}

await until("the pet page", () => readEvents().find((e) => e.k === "loaded" && e.label === "main"), 60000);
await sleep(SETTLE_MS);

// What the page receives, counted in the page.
await evalInPage(`
  const f = window.__flood = { down: {}, up: {}, last: {}, moves: 0, lastMove: null, gaps: [], hidden: false,
                               lastEventAt: performance.now() };
  window.__MIMBLE__.listen("pet-input", (p) => {
    const t = performance.now();
    f.lastEventAt = t;
    if (p.type === "keyDown" || p.type === "keyUp") {
      const side = p.type === "keyDown" ? f.down : f.up;
      side[p.code] = (side[p.code] ?? 0) + 1;
      f.last[p.code] = p.type;
    } else if (p.type === "move") {
      if (f.lastMove !== null) f.gaps.push(t - f.lastMove);
      f.lastMove = t;
      f.moves++;
    }
  });
  window.__MIMBLE__.listen("pet-hidden", (hidden) => {
    if (hidden !== true || f.hidden) return;
    f.hidden = true;
    window.webkit.messageHandlers.mimbleProbe.postMessage(JSON.stringify({ k: "flood-hidden" }));
  });
  return true;`);

const sent = inject("flood", KEYS_PER_S, MOVES_PER_S, SECONDS);
note(`sent ${sent.presses} presses, ${sent.releases} releases, ${sent.moves} moves in ${sent.seconds} s; ` +
  `at most ${sent.latest_ms} ms behind the schedule`);

const summary = () => evalInPage(`
  const f = window.__flood;
  return { down: f.down, up: f.up, last: f.last, moves: f.moves, gaps: f.gaps,
           quietMs: performance.now() - f.lastEventAt };`);
const expected = [...sent.letters].map((c) => `Key${c.toUpperCase()}`);
const perKey = (counts) => expected.reduce((n, code) => n + (counts[code] ?? 0), 0);
const got = await until("the page to have all it will get", async () => {
  const s = await summary();
  const complete = perKey(s.down) >= sent.presses && perKey(s.up) >= sent.releases;
  return (complete || s.quietMs > QUIET_MS) && s;
}, 180000);

const downs = perKey(got.down);
const ups = perKey(got.up);
figure("flood_keys_lost", Math.max(0, sent.presses - downs) + Math.max(0, sent.releases - ups), "keys");
const gaps = [...got.gaps].sort((a, b) => a - b);
figure("flood_min_move_gap_ms", gaps.length ? gaps[0].toFixed(1) : "none", "ms");
if (gaps.length) {
  const at = (q) => gaps[Math.min(gaps.length - 1, Math.floor(q * gaps.length))].toFixed(1);
  note(`move gaps on the page: ${gaps.filter((g) => g < 16).length} of ${gaps.length} under 16 ms; ` +
    `1st percentile ${at(0.01)} ms, median ${at(0.5)} ms; ${(got.moves / SECONDS).toFixed(1)} moves a second`);
}
const held = Object.entries(got.last).filter(([, type]) => type === "keyDown").map(([code]) => code);
note(`page: ${downs} keyDown, ${ups} keyUp of the flood's keys, ${got.moves} moves; ` +
  `held at the end: ${held.length ? held.join(", ") : "none"}`);

const { t0 } = inject("hotkey");
const answer = await until("pet-hidden on the page", () => readEvents().find((e) => e.k === "flood-hidden"), 20000);
figure("flood_hotkey_ms", (answer.received_ms - t0).toFixed(1), "ms");

app.kill("SIGTERM");
await Promise.race([exited, sleep(5000)]);
closeSync(cmd);
