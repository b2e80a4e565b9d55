// Runs one of the browser tools (a TypeScript module exporting `main(args)`) through Vite's
// module runner, so the tools share the tests' typed harness without a separate build step.
// Usage (from pages/): node tools/run-tool.mjs tools/<tool>.ts [args...]
import { resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { runnerImport } from "vite";

const pagesDir = resolve(fileURLToPath(new URL(".", import.meta.url)), "..");
const [tool, ...args] = process.argv.slice(2);
if (!tool) {
  process.stderr.write("usage: node tools/run-tool.mjs <tool.ts> [args...]\n");
  process.exit(2);
}
const { module } = await runnerImport(resolve(process.cwd(), tool), {
  root: pagesDir,
  configFile: false,
  logLevel: "error",
});
if (typeof module.main !== "function") {
  process.stderr.write(`${tool}: exports no main()\n`);
  process.exit(2);
}
try {
  await module.main(args);
} catch (error) {
  process.stderr.write(`${tool}: ${error instanceof Error ? error.stack ?? error.message : String(error)}\n`);
  process.exit(1);
}
