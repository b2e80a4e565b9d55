import { defineConfig } from "vitest/config";

// Page tests in a real browser: Node drives Debian's Chromium through playwright-core against
// the built pages served on a local port. One worker, because each file runs a browser on a
// machine with two cores, and long timeouts, because a cold build and browser start are slow.
export default defineConfig({
  test: {
    include: ["browser/**/*.test.ts"],
    environment: "node",
    globalSetup: ["browser/global-setup.ts"],
    testTimeout: 60_000,
    hookTimeout: 120_000,
    fileParallelism: false,
    maxWorkers: 1,
    // Page round trips can be slow on a loaded machine; a polled expectation waits for them.
    expect: { poll: { timeout: 10_000 } },
  },
});
