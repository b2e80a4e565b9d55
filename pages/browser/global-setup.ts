import type { TestProject } from "vitest/node";
import { buildAndServePages } from "../testing/serve";

declare module "vitest" {
  export interface ProvidedContext {
    pagesUrl: string;
  }
}

// One build and one server for the whole run; every test file opens its own browser on it.
export default async function setup(project: TestProject) {
  const server = await buildAndServePages();
  project.provide("pagesUrl", server.url);
  return () => server.close();
}
