import type { TimerToken } from "./state";

export type SetTimer = (callback: () => void, ms: number) => unknown;
export type ClearTimer = (handle: unknown) => void;

/**
 * Every timer an engine starts goes through here, so that its teardown can cancel all of them
 * and none can touch the state of an engine that is gone.
 */
export class Timers {
  private nextToken = 1;
  private readonly pending = new Map<TimerToken, unknown>();

  constructor(
    private readonly set: SetTimer,
    private readonly clear: ClearTimer,
  ) {}

  /** Runs `fn` once after `ms`; the token cancels it. */
  after(ms: number, fn: () => void): TimerToken {
    const token = this.nextToken++;
    const handle = this.set(() => {
      // A cancelled timer whose callback was already queued must still do nothing.
      if (this.pending.delete(token)) fn();
    }, ms);
    this.pending.set(token, handle);
    return token;
  }

  cancel(token: TimerToken): void {
    if (!this.pending.has(token)) return;
    const handle = this.pending.get(token);
    this.pending.delete(token);
    this.clear(handle);
  }

  cancelAll(): void {
    for (const handle of this.pending.values()) this.clear(handle);
    this.pending.clear();
  }

  /** How many timers are still to fire. */
  get size(): number {
    return this.pending.size;
  }
}
