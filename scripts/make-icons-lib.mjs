// Shared by scripts/make-icons (and by ad-hoc figure previews): bundles the page components
// with the project's own Vite for the browser, and renders them in Debian's Chromium, headless,
// through playwright-core. No browser is downloaded.
import { createRequire } from "node:module";
import { dirname, resolve } from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";

export const ROOT = resolve(dirname(fileURLToPath(import.meta.url)), "..");
export const PAGES = resolve(ROOT, "pages");

const requireFromPages = createRequire(resolve(PAGES, "package.json"));
const importFromPages = (name) => import(pathToFileURL(requireFromPages.resolve(name)).href);

/**
 * Bundles `entrySource` (an ES module that may import page modules by absolute path and
 * "preact") into one script and one style sheet, in memory.
 */
export async function bundle(entrySource) {
  const { build } = await importFromPages("vite");
  const VIRTUAL = "\0mimble-render-entry";
  const result = await build({
    configFile: false,
    root: PAGES,
    logLevel: "error",
    oxc: { jsx: { runtime: "automatic", importSource: "preact" } },
    plugins: [
      {
        name: "mimble-render-entry",
        resolveId: (id) => (id === "mimble-render-entry" ? VIRTUAL : null),
        load: (id) => (id === VIRTUAL ? entrySource : null),
      },
    ],
    build: {
      write: false,
      minify: false,
      cssCodeSplit: false,
      modulePreload: false,
      rollupOptions: { input: "mimble-render-entry", output: { format: "iife" } },
    },
  });
  const outputs = (Array.isArray(result) ? result : [result]).flatMap((r) => r.output);
  const js = outputs.filter((o) => o.type === "chunk").map((o) => o.code).join("\n");
  const css = outputs
    .filter((o) => o.type === "asset" && o.fileName.endsWith(".css"))
    .map((o) => (typeof o.source === "string" ? o.source : Buffer.from(o.source).toString("utf8")))
    .join("\n");
  return { js, css };
}

/** Debian's Chromium, headless and quiet: no sandbox (root in a container), no GPU, no network chatter. */
export async function launchChromium() {
  const pw = await importFromPages("playwright-core");
  const chromium = pw.chromium ?? pw.default.chromium;
  return chromium.launch({
    executablePath: "/usr/bin/chromium",
    headless: true,
    args: [
      "--no-sandbox",
      "--disable-gpu",
      "--disable-background-networking",
      "--disable-component-update",
      "--no-first-run",
      "--disable-sync",
    ],
  });
}

/** A page holding the bundle, with its styles, ready for `page.evaluate` calls into it. */
export async function openBundle(browser, { js, css }, extraCss = "") {
  const page = await browser.newPage({ deviceScaleFactor: 1 });
  await page.setContent(
    `<!doctype html><html><head><meta charset="utf-8"><style>${css}\n${extraCss}</style></head>` +
      `<body style="margin:0;background:transparent"><div id="root"></div></body></html>`,
  );
  await page.addScriptTag({ content: js });
  return page;
}
