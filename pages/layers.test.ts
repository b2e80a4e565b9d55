// Imports run one way, down the pages' layers: no cycle of files; the model draws nothing and
// leans on nothing; the bridge leans on nothing either; the engine stands on the model and the
// bridge alone and sees no drawing; each layer of the scene reaches only the layers below it;
// the browser tests and the tools share their helpers without reaching into each other, and a
// page loads none of them, nor any test helper. The rules are checked on the source text, so a
// new file is held to them the day it is added.
import { readdirSync, readFileSync } from "node:fs";
import { dirname, join, relative, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { describe, expect, it } from "vitest";

const PAGES = dirname(fileURLToPath(import.meta.url));

/** Which folders the shipped files of each layer may import from, besides their own. */
const LAYERS: Record<string, readonly string[]> = {
  bridge: [],
  model: [],
  engine: ["model", "bridge"],
  "scene/figure": ["model", "engine"],
  "scene/cat": ["model", "scene/figure", "scene/motion", "engine"],
  "scene/dog": ["model", "scene/figure", "scene/motion", "engine"],
  "scene/bunny": ["model", "scene/figure", "scene/motion", "engine"],
  "scene/desk": ["model"],
  "scene/motion": ["model", "scene/figure", "engine"],
};

/** Folders of code that runs in Node beside the pages and ships in none of them. */
const BROWSER_TESTS = "browser";
const TOOLS = "tools";

interface SourceFile {
  /** Path from pages/, with forward slashes. */
  path: string;
  /** Files it imports, as paths from pages/. */
  files: string[];
  /** Packages it imports. */
  packages: string[];
}

function sourcePaths(dir: string): string[] {
  return readdirSync(dir, { withFileTypes: true }).flatMap((entry) => {
    if (entry.name === "node_modules" || entry.name === "dist" || entry.name.startsWith(".")) return [];
    const full = join(dir, entry.name);
    if (entry.isDirectory()) return sourcePaths(full);
    return /\.tsx?$/.test(entry.name) ? [full] : [];
  });
}

const known = new Set(sourcePaths(PAGES).map((p) => relative(PAGES, p)));

function resolveImport(from: string, specifier: string): string {
  const base = relative(PAGES, resolve(PAGES, dirname(from), specifier));
  for (const candidate of [base, `${base}.ts`, `${base}.tsx`, `${base}/index.ts`, `${base}/index.tsx`]) {
    if (known.has(candidate)) return candidate;
  }
  // Style sheets and other assets are not source files; keep them by name.
  return base;
}

const SPECIFIER = /(?:\bfrom\s*|\bimport\s*\(\s*|^\s*import\s+)["']([^"']+)["']/gm;

const sources: SourceFile[] = [...known].sort().map((path) => {
  const text = readFileSync(join(PAGES, path), "utf8");
  const files: string[] = [];
  const packages: string[] = [];
  for (const match of text.matchAll(SPECIFIER)) {
    const specifier = match[1]!;
    if (specifier.startsWith(".")) files.push(resolveImport(path, specifier));
    else packages.push(specifier);
  }
  return { path, files, packages };
});

const isTest = (path: string) => /\.test\.tsx?$/.test(path);
const inFolder = (path: string, folder: string) => path.startsWith(`${folder}/`);
const byPath = new Map(sources.map((s) => [s.path, s]));

/** Every cycle of imports, each as the files on it (Tarjan's strongly connected components). */
function importCycles(): string[][] {
  let next = 0;
  const index = new Map<string, number>();
  const low = new Map<string, number>();
  const stack: string[] = [];
  const onStack = new Set<string>();
  const cycles: string[][] = [];
  const visit = (path: string) => {
    index.set(path, next);
    low.set(path, next);
    next++;
    stack.push(path);
    onStack.add(path);
    for (const to of byPath.get(path)?.files ?? []) {
      if (!byPath.has(to)) continue;
      if (!index.has(to)) {
        visit(to);
        low.set(path, Math.min(low.get(path)!, low.get(to)!));
      } else if (onStack.has(to)) {
        low.set(path, Math.min(low.get(path)!, index.get(to)!));
      }
    }
    if (low.get(path) === index.get(path)) {
      const component: string[] = [];
      let member: string;
      do {
        member = stack.pop()!;
        onStack.delete(member);
        component.push(member);
      } while (member !== path);
      if (component.length > 1 || byPath.get(path)!.files.includes(path)) cycles.push(component.sort());
    }
  };
  for (const s of sources) if (!index.has(s.path)) visit(s.path);
  return cycles;
}

/** The files a page loads: everything reachable from the entry. */
function shipped(entry: string): Set<string> {
  const seen = new Set<string>();
  const walk = (path: string) => {
    if (seen.has(path) || !byPath.has(path)) return;
    seen.add(path);
    byPath.get(path)!.files.forEach(walk);
  };
  walk(entry);
  return seen;
}

describe("the pages' imports", () => {
  it("finds the sources it checks", () => {
    expect(byPath.has("main.tsx")).toBe(true);
    for (const folder of [...Object.keys(LAYERS), BROWSER_TESTS, TOOLS]) {
      expect(sources.filter((s) => inFolder(s.path, folder)).length, folder).toBeGreaterThan(2);
    }
  });

  it("form no cycle: no two files import each other, directly or round a loop", () => {
    expect(importCycles()).toEqual([]);
  });

  it("keep the model free of drawing: no package, nothing outside the model, tests included", () => {
    const strays = sources
      .filter((s) => inFolder(s.path, "model"))
      .flatMap((s) => [
        ...s.files.filter((f) => !inFolder(f, "model")).map((f) => `${s.path} -> ${f}`),
        ...s.packages.filter((p) => !(isTest(s.path) && p === "vitest")).map((p) => `${s.path} -> ${p}`),
        ...(s.path.endsWith(".tsx") ? [`${s.path} is a drawing`] : []),
      ]);
    expect(strays).toEqual([]);
  });

  it("keep the engine off every drawing: no engine file, test or not, imports the scene", () => {
    const strays = sources
      .filter((s) => inFolder(s.path, "engine"))
      .flatMap((s) => s.files.filter((f) => inFolder(f, "scene")).map((f) => `${s.path} -> ${f}`));
    expect(strays).toEqual([]);
  });

  // Tests may borrow from anywhere (the motion tests measure the cat's real sway); what ships
  // may only reach down.
  it.each(Object.entries(LAYERS))("let %s reach only the layers below it", (layer, below) => {
    const strays = sources
      .filter((s) => inFolder(s.path, layer) && !isTest(s.path))
      .flatMap((s) =>
        s.files
          .filter((f) => !inFolder(f, layer) && !below.some((folder) => inFolder(f, folder)))
          .map((f) => `${s.path} -> ${f}`),
      );
    expect(strays).toEqual([]);
  });

  it("ship no test helper: nothing the page loads is a test or lives in a testing folder", () => {
    const loaded = [...shipped("main.tsx")];
    expect(loaded.length).toBeGreaterThan(20);
    expect(loaded.filter((p) => isTest(p) || p.split("/").includes("testing"))).toEqual([]);
  });

  it("ship neither the browser tests nor the tools", () => {
    expect([...shipped("main.tsx")].filter((p) => inFolder(p, BROWSER_TESTS) || inFolder(p, TOOLS))).toEqual([]);
  });

  it.each([
    [BROWSER_TESTS, TOOLS],
    [TOOLS, BROWSER_TESTS],
  ])("let %s share helpers with %s only through testing folders, never by importing it", (from, other) => {
    const strays = sources
      .filter((s) => inFolder(s.path, from))
      .flatMap((s) => s.files.filter((f) => inFolder(f, other)).map((f) => `${s.path} -> ${f}`));
    expect(strays).toEqual([]);
  });
});
