// Writes the figure's repeating motions (breathing, the tail's sway or wag, a sniff...) onto the
// groups of the scene's drawing that carry them, each once it has moved a drawn point by half
// a device pixel, and finds those groups again whenever the renderer replaces one.
import type { FigureMotion, PaceState, RepeatingMotion } from "../figure/figure";
import { nextCrossing, Phase } from "./sway";
import { HORIZON_MS, onSleepGrid, STEP_PX, type MotionView } from "./writeSteps";

/** When another motion writes in a frame anyway, one that has moved this far goes along. */
const EARLY_PX = 0.25;

interface Channel {
  readonly motion: RepeatingMotion;
  /**
   * The groups it writes, in document order. A figure may draw one motion in more than one
   * group (the cat's edges lie in a pass of their own beneath all of its fur).
   */
  els: Element[];
  /** The root's live list of groups of that class, from which `els` is taken up again. */
  live: HTMLCollectionOf<Element> | null;
  liveRoot: Element | null;
  phase: Phase;
  /** The pace's period, ms; null while the motion rests. */
  periodMs: number | null;
  /** The phase last written; NaN before the first write, and while resting once the rest is. */
  written: number;
  /** When it was last written, ms. */
  writtenAt: number;
  resting: boolean;
  dueAt: number;
}

export class RepeatingWriter {
  private figure: FigureMotion | null = null;
  private channels: Channel[] = [];

  /** `root` holds the scene's drawing. */
  constructor(private readonly root: () => Element | null) {}

  /**
   * The figure whose motions are written, each due at once. Another figure's motions replace
   * the last one's outright: nothing of the old figure is kept.
   */
  setFigure(figure: FigureMotion): void {
    if (figure !== this.figure) this.channels = figure.motions.map(channel);
    this.figure = figure;
    for (const c of this.channels) c.dueAt = 0;
  }

  /** Writes what is due at `now`; the time the next write falls due. */
  frame(now: number, view: MotionView): number {
    let next = Infinity;
    if (!this.figure) return next;
    const px = this.figure.scale * view.pxPerUnit;
    const pace = view.pace;
    // Due motions are written first; one that has moved a little goes along with them.
    let any = false;
    for (const c of this.channels) any = this.due(c, now, px, pace) || any;
    for (const c of this.channels) {
      const early = any && now >= nextStepAt(c) && moved(c, now) * px >= EARLY_PX;
      if (c.dueAt <= now || early) write(c, now, px, pace);
      next = Math.min(next, c.dueAt);
    }
    return next;
  }

  /**
   * Takes up the channel's elements (again, if the renderer changed them) and its pace; true
   * when a write is due now, and then `dueAt` is now. A new element or a new pace is due at once.
   */
  private due(c: Channel, now: number, px: number, pace: PaceState): boolean {
    if (this.regather(c)) {
      c.written = NaN;
      c.resting = false;
      c.dueAt = 0;
    }
    if (c.els.length === 0) {
      c.dueAt = Infinity;
      return false;
    }
    const period = c.motion.periodMs(pace);
    if (period !== c.periodMs) {
      // A motion that comes back from rest starts a fresh cycle; one that changes pace carries on.
      if (c.periodMs === null) c.phase = new Phase();
      c.periodMs = period;
      c.dueAt = now;
      return true;
    }
    if (period === null) {
      c.dueAt = c.resting ? Infinity : now;
      return !c.resting;
    }
    if (Number.isNaN(c.written)) {
      c.dueAt = now;
      return true;
    }
    if (now < c.dueAt) return false;
    if (now >= nextStepAt(c) && moved(c, now) * px >= STEP_PX) return true;
    reschedule(c, now, px, pace);
    return false;
  }

  /**
   * Compares the channel's elements with the root's live list of them: true when the renderer
   * added, removed or replaced one, so that all are written at once and stay in step.
   */
  private regather(c: Channel): boolean {
    const root = this.root();
    if (root !== c.liveRoot) {
      c.liveRoot = root;
      c.live = root ? root.getElementsByClassName(c.motion.className) : null;
    }
    const live = c.live;
    const count = live ? live.length : 0;
    let same = count === c.els.length;
    for (let i = 0; same && i < count; i++) same = live![i] === c.els[i];
    if (same) return false;
    c.els = live ? Array.from(live) : [];
    return true;
  }
}

function channel(motion: RepeatingMotion): Channel {
  return {
    motion,
    els: [],
    live: null,
    liveRoot: null,
    phase: new Phase(),
    periodMs: null,
    written: NaN,
    writtenAt: -Infinity,
    resting: false,
    dueAt: 0,
  };
}

/** The earliest time the motion may be written again, by its limit of steps per cycle. */
function nextStepAt(c: Channel): number {
  const steps = c.motion.stepsPerCycle;
  return steps && c.periodMs !== null && !Number.isNaN(c.written) ? c.writtenAt + c.periodMs / steps : -Infinity;
}

/** How far the motion has come since it was last written, in the figure's units. */
function moved(c: Channel, now: number): number {
  if (c.els.length === 0 || c.periodMs === null) return 0;
  if (Number.isNaN(c.written)) return Infinity;
  return c.motion.distance(c.written, c.phase.at(now, c.periodMs));
}

function write(c: Channel, now: number, px: number, pace: PaceState): void {
  const { attribute } = c.motion;
  if (c.periodMs === null) {
    for (const el of c.els) el.setAttribute(attribute, c.motion.rest);
    c.written = NaN;
    c.resting = true;
    c.dueAt = Infinity;
    return;
  }
  const phase = c.phase.at(now, c.periodMs);
  const value = c.motion.value(phase);
  for (const el of c.els) el.setAttribute(attribute, value);
  c.written = phase;
  c.writtenAt = now;
  c.resting = false;
  reschedule(c, now, px, pace);
}

/**
 * Looks ahead for the time the motion will have moved half a device pixel from its last
 * write, and may be written again.
 */
function reschedule(c: Channel, now: number, px: number, pace: PaceState): void {
  const period = c.periodMs!;
  const written = c.written;
  const farEnough = nextCrossing(now, (t) => c.motion.distance(written, c.phase.at(t, period)) * px, STEP_PX, HORIZON_MS);
  c.dueAt = onSleepGrid(Math.max(farEnough, nextStepAt(c)), pace);
}
