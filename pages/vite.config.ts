import { defineConfig } from "vite";

// The built bundle is embedded into the host and served from its app scheme, so every
// asset is referenced from the bundle root.
export default defineConfig({
  base: "/",
  oxc: { jsx: { runtime: "automatic", importSource: "preact" } },
  build: {
    outDir: process.env.MIMBLE_PAGES_OUT ?? "dist",
    emptyOutDir: true,
    assetsInlineLimit: 0,
    modulePreload: { polyfill: false },
  },
});
