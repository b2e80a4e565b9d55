import type { BrowserContext, Page } from "playwright-core";

/** One host command the page invoked: its name, and its argument record when it gave one. */
export type HostCall = [cmd: string] | [cmd: string, args: unknown];

/**
 * Makes every page of `context` hosted: before any page script runs, a stand-in for the
 * host's injected object records each command and answers the window queries; `emit` loops
 * back to every listener like the host's broadcast, and tests deliver host events with it.
 * `answers` adds commands the stand-in answers (or answers otherwise); every other one
 * resolves to null.
 */
export async function installFakeHost(
  context: BrowserContext,
  label = "main",
  answers: Record<string, unknown> = {},
): Promise<void> {
  await context.addInitScript(({ windowLabel, given }) => {
    const handlers = new Map<string, Set<(payload: unknown) => void>>();
    const calls: unknown[] = [];
    const answers: Record<string, unknown> = {
      is_hidden: false,
      window_outer_position: { x: 0, y: 0 },
      window_scale_factor: 1,
      ...given,
    };
    const host = {
      label: windowLabel,
      calls,
      invoke(cmd: string, args?: object) {
        calls.push(args === undefined ? [cmd] : [cmd, args]);
        return Promise.resolve(cmd in answers ? answers[cmd] : null);
      },
      listen(event: string, handler: (payload: unknown) => void) {
        let set = handlers.get(event);
        if (!set) handlers.set(event, (set = new Set()));
        set.add(handler);
        return () => set.delete(handler);
      },
      emit(event: string, payload: unknown) {
        for (const handler of [...(handlers.get(event) ?? [])]) handler(payload);
      },
    };
    Object.defineProperty(window, "__MIMBLE__", { value: host, configurable: false, writable: false });
  }, { windowLabel: label, given: answers });
}

/** The commands the page has invoked so far, in order. */
export function hostCalls(page: Page): Promise<HostCall[]> {
  return page.evaluate(() => (window as unknown as { __MIMBLE__: { calls: HostCall[] } }).__MIMBLE__.calls.slice());
}

/** Delivers a host event to the page, as the host's broadcast would. */
export function hostEvent(page: Page, event: string, payload: unknown): Promise<void> {
  return page.evaluate(
    ([name, value]) => (window as unknown as { __MIMBLE__: { emit(e: string, p: unknown): void } }).__MIMBLE__.emit(name as string, value),
    [event, payload] as const,
  );
}
