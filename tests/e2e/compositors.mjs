// KDE's and a wlroots compositor, run headless for the scenarios, each with XWayland: KWin
// (its virtual backend) and sway (wlroots' headless backend). Each starts in this process's
// D-Bus session and a runtime folder of its own, and sets the environment a desktop gives
// the programs it starts: WAYLAND_DISPLAY, DISPLAY (and for sway, SWAYSOCK).
import { spawn, execFileSync } from "node:child_process";
import { chmodSync, copyFileSync, existsSync, mkdirSync, readFileSync, readdirSync, rmSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { until } from "./harness.mjs";

const readLog = (path) => {
  try {
    return readFileSync(path, "utf8");
  } catch {
    return "";
  }
};

/**
 * The session the programs started from here on are in, as the desktop `name` sets it for
 * its programs; its log, and how to end it.
 */
function session(name, desktop, env, log, stop) {
  Object.assign(process.env, { ...env, XDG_SESSION_TYPE: "wayland", XDG_CURRENT_DESKTOP: desktop });
  return { name, log: () => readLog(log), stop };
}

/**
 * KWin with two virtual outputs of 1280 × 800 side by side. Debian's binary carries a
 * file capability that a container's bounding set may lack, so a copy of it runs, which has
 * none; it must keep its name, which KWin checks before it uses its own Qt platform. Its
 * XWayland listens on sockets handed to it (xwayland-sockets). Its fake input and window
 * management are granted to every client.
 */
export async function startKwin(work) {
  const dir = join(work, "kwin");
  mkdirSync(join(dir, "bin"), { recursive: true });
  mkdirSync(join(dir, "runtime"), { recursive: true, mode: 0o700 });
  const binary = join(dir, "bin", "kwin_wayland");
  copyFileSync("/usr/bin/kwin_wayland", binary);
  chmodSync(binary, 0o755);
  const log = join(dir, "kwin.log");
  const socket = "kwin-mimble";
  const kwinEnv = {
    ...process.env,
    XDG_RUNTIME_DIR: join(dir, "runtime"),
    QT_QPA_PLATFORM: "offscreen",
    KWIN_WAYLAND_NO_PERMISSION_CHECKS: "1",
  };
  const args = [process.env.MIMBLE_XWAYLAND_SOCKETS, "200", "260", binary, "--virtual", "--xwayland", "--width", "1280",
    "--height", "800", "--output-count", "2", "--no-lockscreen", "--no-kactivities", "--socket", socket];
  const proc = spawn("sh", ["-c", `exec "$@" >"${log}" 2>&1`, "sh", ...args], { env: kwinEnv, stdio: "ignore" });
  const display = await until("KWin's X display", () => readLog(log).match(/^display (:\d+)$/m)?.[1], 20000);
  await until("KWin's Wayland socket", () => existsSync(join(dir, "runtime", socket)), 20000);
  await until("KWin's XWayland", () => {
    try {
      execFileSync("xdpyinfo", ["-display", display], { stdio: "ignore" });
      return true;
    } catch {
      return false;
    }
  }, 30000);
  const env = { XDG_RUNTIME_DIR: join(dir, "runtime"), WAYLAND_DISPLAY: socket, DISPLAY: display };
  return session("kwin", "KDE", env, log, () => {
    proc.kill();
    const n = display.slice(1);
    rmSync(`/tmp/.X${n}-lock`, { force: true });
    rmSync(`/tmp/.X11-unix/X${n}`, { force: true });
  });
}

/**
 * sway on wlroots' headless backend with its software renderer and two outputs side by side,
 * 1280 × 800 and 1024 × 768 (GTK 3 takes no later change of an output's place).
 * It refuses to run as root, so it runs as nobody, in a runtime folder nobody owns; its
 * XWayland, which it starts when a client first connects, lets root's programs in.
 */
export async function startSway(work) {
  const dir = join(work, "sway");
  const runtime = join(dir, "runtime");
  mkdirSync(runtime, { recursive: true, mode: 0o700 });
  execFileSync("chown", ["nobody:nogroup", runtime]);
  chmodSync(dir, 0o755);
  const config = join(dir, "config");
  const displayFile = join(runtime, "x-display");
  writeFileSync(config, [
    "xwayland enable",
    "output HEADLESS-1 resolution 1280x800 position 0 0",
    "output HEADLESS-2 resolution 1024x768 position 1280 0",
    // The test's windows float where they are put, as most desktops' windows do.
    'for_window [app_id="mimble-test-window"] floating enable',
    `exec sh -c 'xhost +si:localuser:root >/dev/null && echo "$DISPLAY" >${displayFile}'`,
    "",
  ].join("\n"));
  chmodSync(config, 0o644);
  const log = join(dir, "sway.log");
  const swayEnv = {
    PATH: process.env.PATH,
    HOME: runtime,
    XDG_RUNTIME_DIR: runtime,
    WLR_BACKENDS: "headless",
    WLR_HEADLESS_OUTPUTS: "2",
    WLR_LIBINPUT_NO_DEVICES: "1",
    WLR_RENDERER: "pixman",
  };
  const proc = spawn("sh", ["-c", `exec setpriv --reuid=nobody --regid=nogroup --clear-groups sway -c "${config}" >"${log}" 2>&1`], {
    env: swayEnv,
    stdio: "ignore",
  });
  const socket = await until("sway's Wayland socket", () => readdirSync(runtime).find((n) => /^wayland-\d+$/.test(n)), 20000);
  const ipc = await until("sway's IPC socket", () => readdirSync(runtime).find((n) => n.startsWith("sway-ipc.")), 20000);
  const display = await until("sway's XWayland", () => readLog(displayFile).trim(), 30000);
  const env = { XDG_RUNTIME_DIR: runtime, WAYLAND_DISPLAY: socket, SWAYSOCK: join(runtime, ipc), DISPLAY: display };
  return session("sway", "sway", env, log, () => proc.kill());
}
