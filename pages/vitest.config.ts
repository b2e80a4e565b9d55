import { defineConfig } from "vitest/config";

// Page logic tests: plain modules, a DOM only where a test asks for one.
export default defineConfig({
  oxc: { jsx: { runtime: "automatic", importSource: "preact" } },
  test: {
    include: ["**/*.test.ts", "**/*.test.tsx"],
    exclude: ["node_modules/**", "dist/**", "browser/**"],
  },
});
