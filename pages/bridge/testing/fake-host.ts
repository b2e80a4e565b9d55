import type { MimbleBridge } from "../types";

/** One recorded call on the fake host object. */
export type HostCall =
  | { kind: "invoke"; cmd: string; args?: object }
  | { kind: "emit"; event: string; payload: unknown }
  | { kind: "listen"; event: string }
  | { kind: "unlisten"; event: string };

type Answer = (args?: object) => unknown;

/**
 * A stand-in for the object the host injects: records every call, answers commands from a
 * table (a missing command rejects like the host's unknown-command error), and lets a test
 * deliver host events. `emit` loops back to every listener, sender included, like the host.
 */
export class FakeHost implements MimbleBridge {
  readonly calls: HostCall[] = [];
  private readonly handlers = new Map<string, Set<(payload: unknown) => void>>();

  constructor(
    public label = "main",
    private readonly answers: Record<string, Answer> = {},
  ) {}

  answer(cmd: string, answer: Answer): void {
    this.answers[cmd] = answer;
  }

  invoke(cmd: string, args?: object): Promise<unknown> {
    this.calls.push(args === undefined ? { kind: "invoke", cmd } : { kind: "invoke", cmd, args });
    const answer = this.answers[cmd];
    if (!answer) return Promise.reject(`unknown command: ${cmd}`);
    try {
      return Promise.resolve(answer(args));
    } catch (error) {
      return Promise.reject(error);
    }
  }

  listen(event: string, handler: (payload: unknown) => void): () => void {
    this.calls.push({ kind: "listen", event });
    let set = this.handlers.get(event);
    if (!set) this.handlers.set(event, (set = new Set()));
    set.add(handler);
    return () => {
      this.calls.push({ kind: "unlisten", event });
      set.delete(handler);
    };
  }

  emit(event: string, payload: unknown): void {
    this.calls.push({ kind: "emit", event, payload });
    this.deliver(event, payload);
  }

  /** A host-side event (such as `pet-locked`) reaching this page. */
  deliver(event: string, payload: unknown): void {
    for (const handler of [...(this.handlers.get(event) ?? [])]) handler(payload);
  }

  listenerCount(event: string): number {
    return this.handlers.get(event)?.size ?? 0;
  }

  /** Calls of one kind, for exact assertions. */
  invokes(): Array<{ cmd: string; args?: object }> {
    return this.calls.flatMap((c) =>
      c.kind === "invoke" ? [c.args === undefined ? { cmd: c.cmd } : { cmd: c.cmd, args: c.args }] : [],
    );
  }

  emits(): Array<{ event: string; payload: unknown }> {
    return this.calls.flatMap((c) => (c.kind === "emit" ? [{ event: c.event, payload: c.payload }] : []));
  }
}
