// The page's one frame clock. Every engine and every continuous motion of every scene in a
// page draws on its frames, so the page renders at most once per display frame, and nothing
// at all while nothing moves: a web view that is asked for no frame draws nothing and costs
// next to nothing, while each frame it renders costs the same whatever changed in it.
//
// Each client says, after its turn in a frame, when it next needs one: at once (the next
// display frame), at a later time (the clock sleeps on a timer until then), or only when
// woken. Input, touches and anything else that changes a client's state wake the clock.
// Later times are rounded up onto one shared beat, so that motions which each want a frame
// "soon" share one instead of each causing its own, and no frame comes sooner than a beat
// after the last: whatever asks, the page changes at most 30 times a second. A frame that must
// wait for its beat waits on a timer; an animation frame is asked for only once it is due, as
// the web view may render a frame for every animation frame it is asked for.
//
// While nobody can see the page's pet (the host says so), the clock rests: it asks for no
// frame and keeps no timer, whatever its clients want, as a hidden window's page gets no
// frames. Time goes on meanwhile; those who keep time of their own (the engine's timers)
// hear when the rest starts and ends, and every client gets a frame when it ends.

import type { ClearTimer, SetTimer } from "./timers";

export interface FrameClient {
  /**
   * Runs once in a frame at page time `now` (ms). Returns the page time at which the client
   * next needs a frame: `now` or earlier for the next display frame, `Infinity` for none until
   * the clock is woken.
   */
  frame(now: number): number;
}

export interface ClockDeps {
  /** Monotonic milliseconds, 0 at the page's start. */
  now: () => number;
  requestFrame: (callback: () => void) => unknown;
  cancelFrame: (handle: unknown) => void;
  setTimer: SetTimer;
  clearTimer: ClearTimer;
  /** Where an exception thrown by a client goes; the clock itself goes on. */
  reportError?: (error: unknown) => void;
  /** The beat later frames are rounded up to, ms; BEAT_MS unless given (0: none). */
  beatMs?: number;
  /** The shortest time between two frames, ms; the beat unless given (0: every display frame). */
  gapMs?: number;
}

/** Later frames fall on this beat, ms: 30 a second at most unless something asks sooner. */
export const BEAT_MS = 1000 / 30;

/**
 * A wait shorter than this is not worth a timer: the next display frame comes about as soon.
 * ms, a little over one frame at 60 fps.
 */
const TIMER_MIN_MS = 18;

/**
 * How much sooner than a whole gap after the last frame the next may run, ms. Display frames
 * and timers each come a little early or late; a frame refused for being a millisecond early
 * would wait for the display frame after it.
 */
const GAP_SLACK_MS = 4;

/** Hears the clock's rest start (true) and end (false). */
export type RestListener = (resting: boolean) => void;

export class FrameClock {
  private clients: readonly FrameClient[] = [];
  private frameHandle: unknown = null;
  private timerHandle: unknown = null;
  /** The page time the pending timer fires at; Infinity when none is pending. */
  private timerAt = Infinity;
  private inFrame = false;
  private wokenInFrame = false;
  /** The earliest time asked for by a `wakeAt` during a frame. */
  private wantedInFrame = Infinity;
  /** The page time of the last frame that ran the clients. */
  private lastFrameAt = -Infinity;
  private restingNow = false;
  private restListeners: readonly RestListener[] = [];

  private readonly beatMs: number;
  private readonly gapMs: number;

  constructor(private readonly deps: ClockDeps) {
    this.beatMs = deps.beatMs ?? BEAT_MS;
    this.gapMs = deps.gapMs ?? this.beatMs;
  }

  /** Adds a client and gives it a frame soon; returns the function that removes it. */
  add(client: FrameClient): () => void {
    this.clients = [...this.clients, client];
    this.wake();
    return () => {
      this.clients = this.clients.filter((c) => c !== client);
      if (this.clients.length === 0) this.stop();
    };
  }

  /**
   * Something changed: every client gets a frame on the next display frame, or a gap after
   * the last frame if that is later.
   */
  wake(): void {
    if (this.inFrame) {
      this.wokenInFrame = true;
      return;
    }
    if (this.frameHandle !== null) return;
    this.sleepUntil(-Infinity, this.deps.now(), false);
  }

  /** The first beat at or after page time `t`: when a frame asked for at `t` comes. */
  onBeat(t: number): number {
    return this.beatMs > 0 && t !== Infinity ? Math.ceil(t / this.beatMs) * this.beatMs : t;
  }

  /** A frame at page time `at` (not moved to the beat), unless one comes sooner. */
  wakeAt(at: number): void {
    if (this.inFrame) {
      if (at < this.wantedInFrame) this.wantedInFrame = at;
      return;
    }
    if (this.frameHandle !== null) return;
    this.sleepUntil(at, this.deps.now(), false);
  }

  /** Whether the clock rests: no frame and no timer until it is told otherwise. */
  get resting(): boolean {
    return this.restingNow;
  }

  /**
   * Starts or ends a rest. The listeners hear a start after the clock's own frame and timer
   * are gone, and an end before the frame every client then gets, so that what they catch up
   * on is drawn in it.
   */
  rest(resting: boolean): void {
    if (resting === this.restingNow) return;
    this.restingNow = resting;
    if (resting) this.stop();
    for (const listener of this.restListeners) {
      try {
        listener(resting);
      } catch (error) {
        this.report(error);
      }
    }
    if (!resting) this.wake();
  }

  /** Adds a listener of the clock's rests; returns the function that removes it. */
  onRest(listener: RestListener): () => void {
    this.restListeners = [...this.restListeners, listener];
    return () => {
      this.restListeners = this.restListeners.filter((l) => l !== listener);
    };
  }

  /** Whether a frame or a timer is pending (for tests and tools). */
  get scheduled(): boolean {
    return this.frameHandle !== null || this.timerHandle !== null;
  }

  private readonly onFrame = (): void => {
    this.frameHandle = null;
    if (this.restingNow) return;
    const now = this.deps.now();
    if (now < this.earliest()) {
      // A display frame sooner than the gap allows (a fast display): wait out the gap.
      this.sleepUntil(-Infinity, now, false);
      return;
    }
    this.lastFrameAt = now;
    let next = Infinity;
    this.inFrame = true;
    this.wokenInFrame = false;
    this.wantedInFrame = Infinity;
    try {
      // A client added or removed during the frame takes effect from the next one.
      for (const client of this.clients) {
        let wanted: number;
        try {
          wanted = client.frame(now);
        } catch (error) {
          // A client that failed keeps its frames: the next one may well succeed, and a
          // pet must not freeze over one bad drawing.
          this.report(error);
          wanted = now;
        }
        if (wanted < next) next = wanted;
      }
    } finally {
      this.inFrame = false;
    }
    if (this.wokenInFrame || next <= now) {
      this.wokenInFrame = false;
      this.sleepUntil(-Infinity, now, false);
      return;
    }
    const wanted = this.wantedInFrame;
    if (wanted < this.onBeat(next)) this.sleepUntil(wanted, now, false);
    else this.sleepUntil(next, now, true);
  };

  /** The soonest page time the next frame may run at. */
  private earliest(): number {
    return this.lastFrameAt + this.gapMs - GAP_SLACK_MS;
  }

  /**
   * Asks for a frame at page time `wanted` (on the beat if `onBeat`), or once the gap after
   * the last frame is over if that is later: an animation frame when it is near, else a timer.
   */
  private sleepUntil(wanted: number, now: number, onBeat: boolean): void {
    if (wanted === Infinity || this.clients.length === 0 || this.restingNow) return;
    const earliest = this.earliest();
    const at = Math.max(onBeat ? this.onBeat(wanted) : wanted, earliest);
    const wait = at - now;
    if (wait < TIMER_MIN_MS && now >= earliest) {
      this.cancelTimer();
      this.frameHandle = this.deps.requestFrame(this.onFrame);
      return;
    }
    if (this.timerHandle !== null && this.timerAt <= at) return;
    this.cancelTimer();
    this.timerAt = at;
    this.timerHandle = this.deps.setTimer(this.onTimer, wait);
  }

  private readonly onTimer = (): void => {
    this.timerHandle = null;
    this.timerAt = Infinity;
    if (this.frameHandle === null && this.clients.length > 0) {
      this.frameHandle = this.deps.requestFrame(this.onFrame);
    }
  };

  private cancelTimer(): void {
    if (this.timerHandle === null) return;
    this.deps.clearTimer(this.timerHandle);
    this.timerHandle = null;
    this.timerAt = Infinity;
  }

  private stop(): void {
    this.cancelTimer();
    if (this.frameHandle !== null) this.deps.cancelFrame(this.frameHandle);
    this.frameHandle = null;
  }

  private report(error: unknown): void {
    const report = this.deps.reportError ?? defaultReport;
    report(error);
  }
}

function defaultReport(error: unknown): void {
  if (typeof reportError === "function") reportError(error);
  else console.error(error);
}
