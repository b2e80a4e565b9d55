import { chromium, type Browser } from "playwright-core";

// Debian's Chromium, never a downloaded one. The flags keep a headless run quiet and offline:
// no sandbox (tests may run as root), no GPU, no background traffic of any kind.
export const CHROMIUM_PATH = process.env.MIMBLE_CHROMIUM ?? "/usr/bin/chromium";

export const CHROMIUM_ARGS = [
  "--no-sandbox",
  "--disable-gpu",
  "--disable-quic",
  "--no-first-run",
  "--disable-background-networking",
  "--disable-component-update",
  "--disable-sync",
];

/**
 * Starts a headless Chromium. Playwright gives every launched browser a fresh temporary
 * user data directory and removes it on close, so no profile state leaks between runs; each
 * browser context inside it is a separate, empty storage partition.
 */
export function launchChromium(): Promise<Browser> {
  return chromium.launch({
    executablePath: CHROMIUM_PATH,
    headless: true,
    args: CHROMIUM_ARGS,
  });
}
