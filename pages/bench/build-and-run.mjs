// Bundles one benchmark module for node with Vite's build API (so imports are plain calls, as
// in the page's own bundle) and runs it. Usage (from pages/): node bench/build-and-run.mjs <file.ts>
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";
import { build } from "vite";

const pagesDir = resolve(fileURLToPath(new URL(".", import.meta.url)), "..");
const entry = process.argv[2];
if (!entry) {
  process.stderr.write("usage: node bench/build-and-run.mjs <bench.ts>\n");
  process.exit(2);
}
const outDir = mkdtempSync(join(tmpdir(), "mimble-bench-"));
try {
  await build({
    root: pagesDir,
    configFile: false,
    logLevel: "error",
    build: {
      ssr: resolve(process.cwd(), entry),
      outDir,
      emptyOutDir: true,
      minify: false,
      rollupOptions: { output: { entryFileNames: "bench.mjs" } },
    },
  });
  await import(pathToFileURL(join(outDir, "bench.mjs")).href);
} finally {
  rmSync(outDir, { recursive: true, force: true });
}
