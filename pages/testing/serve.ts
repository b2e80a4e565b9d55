import { createServer as createNetServer } from "node:net";
import { mkdtemp, rm } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { build, preview, type PreviewServer } from "vite";

/** The pages' source folder (where vite.config.ts lives). */
export const PAGES_DIR = resolve(fileURLToPath(new URL(".", import.meta.url)), "..");

export interface PagesServer {
  /** Base address of the served pages, without a trailing slash. */
  url: string;
  close(): Promise<void>;
}

/** Asks the kernel for a port that is free on the loopback interface right now. */
export function freePort(): Promise<number> {
  return new Promise((done, fail) => {
    const probe = createNetServer();
    probe.unref();
    probe.on("error", fail);
    probe.listen(0, "127.0.0.1", () => {
      const address = probe.address();
      const port = typeof address === "object" && address ? address.port : 0;
      probe.close(() => (port ? done(port) : fail(new Error("no free port"))));
    });
  });
}

/**
 * Builds the pages exactly as the host embeds them (same config, same CSP-bound bundle) into a
 * throw-away folder and serves it with Vite's preview server on a free loopback port. The
 * folder is removed on close, so the tree's own dist/ is never touched.
 */
export async function buildAndServePages(): Promise<PagesServer> {
  const outDir = await mkdtemp(join(tmpdir(), "mimble-pages-"));
  await build({
    root: PAGES_DIR,
    logLevel: "warn",
    build: { outDir, emptyOutDir: true },
  });
  let server: PreviewServer | undefined;
  // Another process may take the probed port before Vite binds it; try a few.
  for (let attempt = 0; !server; attempt++) {
    const port = await freePort();
    try {
      server = await preview({
        root: PAGES_DIR,
        logLevel: "warn",
        build: { outDir },
        preview: { host: "127.0.0.1", port, strictPort: true, open: false },
      });
    } catch (error) {
      if (attempt >= 4) {
        await rm(outDir, { recursive: true, force: true });
        throw error;
      }
    }
  }
  const address = server.httpServer.address();
  const port = typeof address === "object" && address ? address.port : 0;
  const running = server;
  return {
    url: `http://127.0.0.1:${port}`,
    async close() {
      await running.close();
      await rm(outDir, { recursive: true, force: true });
    },
  };
}
