// The names on the wire, held to the host's: every command the pages invoke is one the host
// dispatches, and every event the host sends is one the pages listen for by that name.
import { describe, expect, it } from "vitest";
import { cppBlock, readHostSource, stringLiterals } from "../testing/hostSource";
import { COMMANDS } from "./commands";
import { EVENTS } from "./events";

const WIRE_H = new URL("../../src/core/bridge/wire.h", import.meta.url);

/** Events that travel from page to page only; the host passes them on without naming them. */
const PAGE_TO_PAGE_EVENTS = ["settings-changed", "pet-demo"];

const header = readHostSource(WIRE_H);

/** The names the header declares in one namespace. */
function namesIn(namespace: string): string[] {
  return stringLiterals(cppBlock(header, new RegExp(`\\bnamespace\\s+${namespace}\\s*\\{`)));
}

const sorted = (names: Iterable<string>) => [...names].sort();

describe("the wire's names, pages and host alike", () => {
  it.each(["command", "event"])("the header declares its %s names", (namespace) => {
    expect(namesIn(namespace).length, `no names read from namespace ${namespace} of ${WIRE_H.pathname}`).toBeGreaterThan(0);
  });

  it("the pages name exactly the host's commands", () => {
    expect(sorted(Object.values(COMMANDS))).toEqual(sorted(namesIn("command")));
  });

  it("the pages name every event the host sends; the rest travel only between pages", () => {
    const host = namesIn("event");
    const pages: string[] = Object.values(EVENTS);
    expect(host.filter((name) => !pages.includes(name))).toEqual([]);
    expect(sorted(pages.filter((name) => !host.includes(name)))).toEqual(sorted(PAGE_TO_PAGE_EVENTS));
  });
});
