import type { TimerToken } from "./state";

export type SetTimer = (callback: () => void, ms: number) => unknown;
export type ClearTimer = (handle: unknown) => void;

/** A timer that fell due while paused. */
export interface DueTimer {
  /** The page time it fell due at, ms. */
  readonly at: number;
  readonly fn: () => void;
}

interface Pending extends DueTimer {
  /** The scheduler's handle; null while paused. */
  handle: unknown;
}

/**
 * Every timer an engine starts goes through here, so that its teardown can cancel all of them
 * and none can touch the state of an engine that is gone.
 *
 * While nobody can see the pet they are paused: none is left with the scheduler, while time
 * goes on. Before resuming, their owner takes out those that fell due meanwhile, one by one in
 * the order they fell due, and runs each as of its own time; the others then wait out what is
 * left of theirs.
 */
export class Timers {
  private nextToken = 1;
  private readonly pending = new Map<TimerToken, Pending>();
  private paused = false;

  constructor(
    private readonly set: SetTimer,
    private readonly clear: ClearTimer,
    private readonly now: () => number,
  ) {}

  /** Runs `fn` once after `ms`; the token cancels it. */
  after(ms: number, fn: () => void): TimerToken {
    const token = this.nextToken++;
    const timer: Pending = { at: this.now() + Math.max(0, ms), fn, handle: null };
    this.pending.set(token, timer);
    if (!this.paused) timer.handle = this.arm(token, ms);
    return token;
  }

  cancel(token: TimerToken): void {
    const timer = this.pending.get(token);
    if (!timer) return;
    this.pending.delete(token);
    this.disarm(timer);
  }

  cancelAll(): void {
    for (const timer of this.pending.values()) this.disarm(timer);
    this.pending.clear();
  }

  /** Takes every timer from the scheduler; they keep the times they fall due at. */
  pause(): void {
    if (this.paused) return;
    this.paused = true;
    for (const timer of this.pending.values()) this.disarm(timer);
  }

  /**
   * While paused: takes out the earliest timer that fell due by page time `now`, for its owner
   * to run as of its own time; null when none has.
   */
  takeDue(now: number): DueTimer | null {
    if (!this.paused) return null;
    let first: [TimerToken, Pending] | null = null;
    for (const entry of this.pending) if (entry[1].at <= now && (!first || entry[1].at < first[1].at)) first = entry;
    if (!first) return null;
    this.pending.delete(first[0]);
    return first[1];
  }

  /** Gives every timer back to the scheduler for what is left of its time. */
  resume(): void {
    if (!this.paused) return;
    this.paused = false;
    const now = this.now();
    for (const [token, timer] of this.pending) timer.handle = this.arm(token, Math.max(0, timer.at - now));
  }

  /** How many timers are still to fire. */
  get size(): number {
    return this.pending.size;
  }

  private arm(token: TimerToken, ms: number): unknown {
    return this.set(() => this.fire(token), ms);
  }

  private fire(token: TimerToken): void {
    const timer = this.pending.get(token);
    // A cancelled timer whose callback was already queued must still do nothing.
    if (!timer) return;
    this.pending.delete(token);
    timer.fn();
  }

  private disarm(timer: Pending): void {
    if (timer.handle === null) return;
    this.clear(timer.handle);
    timer.handle = null;
  }
}
