// When the engine steps and when it draws. It steps on a 60 Hz grid, the rate its per-frame
// factors are tuned for, but draws at most every `drawMs`: a frame runs the steps owed since
// the last one, each at its own time, then asks the scene to draw. Once a step has moved
// nothing the engine sleeps until its next scheduled change (a blink, a glance, the pet
// turning drowsy...) or until something from outside wakes it; that change first runs the
// steps owed up to its moment, so the state it changes is the one a 60 fps loop would have had.
//
// A redraw that drew nothing (the change was too small to see) makes the scheduler look again
// a little later instead of on the next display frame.
//
// After a rest of the clock (nobody could see the pet) time has gone on without frames. A pet
// drawn all along would have lived it: left alone long enough it would have fallen asleep and
// settled. So the steps up to each moment the engine catches up to (its timers' and the rest's
// end) run then, as a 60 fps loop would have run them, at most the last REST_STEPPED_MS of each
// stretch: every spring settles within that, and the rest of the pet reads its time stamps.
import { STEP_MS } from "./frame";
import type { FrameClient, FrameClock } from "./frameClock";

/** When a frame moved too little to draw, the engine looks again after this long, ms. */
const LOOK_AGAIN_MS = 50;
/** At most this many owed steps are caught up at once (the longest wait asked for is 50 ms). */
const MAX_OWED_STEPS = 8;
/**
 * How much of a rest is stepped after it, ms: long enough for the slowest spring (falling
 * asleep) to settle from anywhere, short enough to take a few milliseconds once.
 */
const REST_STEPPED_MS = 10_000;

/** What the scheduler steps, and whom it tells. */
export interface Stepped {
  /** One step at page time `t`; true when it moved something. */
  step(t: number): boolean;
  /** When a settled engine next changes by itself, at or after `now`; Infinity for never. */
  nextChangeAt(now: number): number;
  /** Asks the scene to draw; false when nothing visible was drawn. */
  redraw(): boolean;
  /** Whether something the scene shows changed outside the steps since the last call. */
  takeChange(): boolean;
}

export class StepScheduler {
  /**
   * Page time of the last step; until when steps since then are owed (skipped on purpose); and
   * until when the pet is settled (no step before then would change anything).
   */
  private lastStep = 0;
  private owedUntil = 0;
  private settledUntil = 0;
  /** Whether the last frame drew (or looked at) a moving pet: its next frame is near. */
  private moving = false;
  /** Whether the next frame draws even if it moves nothing (steps ran that nobody saw drawn). */
  private redrawOwed = false;
  private stopped = false;

  constructor(
    private readonly stepped: Stepped,
    private readonly clock: FrameClock,
    private readonly drawMs: number,
  ) {}

  // One client for the scheduler's life: a frame allocates nothing.
  readonly client: FrameClient = {
    frame: (now) => {
      if (this.stopped) return Infinity;
      const stepped = this.stepped;
      // The steps skipped on purpose since the last frame, then this frame's own.
      let moved = this.catchUp(now - STEP_MS / 2);
      moved = stepped.step(now) || moved;
      this.lastStep = now;
      this.moving = moved;
      const changed = stepped.takeChange() || this.redrawOwed;
      this.redrawOwed = false;
      if (!moved) {
        // Settled: every step until the next scheduled change would change nothing, so the
        // loop sleeps until then (worked out before drawing: a failing redraw cannot stop it).
        this.settledUntil = stepped.nextChangeAt(now);
        this.owedUntil = this.clock.onBeat(this.settledUntil);
        if (changed) stepped.redraw();
        return this.settledUntil;
      }
      this.settledUntil = 0;
      const wait = stepped.redraw() ? this.drawMs : LOOK_AGAIN_MS;
      // The steps until the next frame are owed only if it comes later on purpose; it comes on
      // the clock's beat.
      this.owedUntil = wait > 0 ? this.clock.onBeat(now + wait) : 0;
      return now + wait;
    },
  };

  /**
   * Runs the owed steps at their own times on the 60 Hz grid, up to `until`; true when one of
   * them moved something. The steps of a settled spell are skipped: they would change nothing
   * until the change it waits for. A frame may come up to one display frame later than asked
   * (a timer, then the display's next frame); one that comes later still is a stall, not owed
   * steps, and takes the rest as one step, as a stalled display would.
   */
  catchUp(until: number): boolean {
    if (this.owedUntil === 0) return false;
    const last = Math.min(until, this.owedUntil + STEP_MS);
    if (this.settledUntil > this.lastStep + STEP_MS) {
      const skipTo = Math.min(this.settledUntil, last);
      this.lastStep += Math.max(0, Math.ceil((skipTo - this.lastStep) / STEP_MS) - 1) * STEP_MS;
    }
    let moved = false;
    for (let i = 0; i < MAX_OWED_STEPS && this.lastStep + STEP_MS <= last; i++) {
      this.lastStep += STEP_MS;
      moved = this.stepped.step(this.lastStep) || moved;
    }
    return moved;
  }

  /**
   * Something changed from outside a frame: a settled pet draws it on the next display frame,
   * a moving one on its next frame, which is at most `drawMs` away.
   */
  wake(): void {
    if (this.moving) this.clock.wakeAt(this.lastStep + this.drawMs);
    else this.clock.wake();
  }

  /**
   * The clock rests, or rested, and time has gone on until `until`: the steps up to then, at
   * most the last REST_STEPPED_MS of them, run at their own times on the 60 Hz grid (settled
   * spells skipped), and the next frame draws what they changed.
   */
  catchUpRest(until: number): void {
    let t = Math.max(this.lastStep, until - REST_STEPPED_MS);
    let settledUntil = 0;
    for (;;) {
      if (settledUntil > t + STEP_MS) {
        t += Math.max(0, Math.ceil((Math.min(settledUntil, until) - t) / STEP_MS) - 1) * STEP_MS;
      }
      if (t + STEP_MS > until) break;
      t += STEP_MS;
      settledUntil = this.stepped.step(t) ? 0 : this.stepped.nextChangeAt(t);
    }
    this.lastStep = t;
    this.owedUntil = 0;
    this.settledUntil = 0;
    this.moving = false;
    this.redrawOwed = true;
  }

  /** No frame steps or draws any more. */
  stop(): void {
    this.stopped = true;
  }
}
