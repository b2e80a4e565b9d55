// The continuous motion of one scene: the figure's repeating motions (breathing, the tail's
// sway or wag, a sniff...), the popups' float and the sleep marks, written by script on the
// page's frame clock.
//
// A web view renders a frame for every change it sees, and on a machine without a GPU each
// frame costs about the same whatever changed. So each motion is written only once it has
// moved a drawn point by half a device pixel (or changed its opacity visibly), and all of them
// share the clock's frames: between writes the scene asks for no frame at all. A sleeping pet
// moves slowly and is watched least, so asleep every motion steps together, a few times a
// second: the same curves, periods and sizes in fewer distinct frames. The elements are the
// scene's own; the renderer never sets the attributes written here.
import type { FrameClient } from "../../engine/frameClock";
import type { Popup, PopupKind } from "../../engine/popups";
import type { Eyes, Mood } from "../../engine/pose";
import type { FigureMotion, PaceState, RepeatingMotion } from "../figure/figure";
import type { Habit } from "../../model/catalogue";
import { num } from "../../model/matrix";
import { blankFrame, POP_MS, popFrame, type PopFrame } from "./popupFloat";
import { markFrame, ZZZ_LETTER, type MarkFrame } from "./sleepMarks";
import { nextCrossing, Phase } from "./sway";

/** A drawn point must move this far, in device pixels, before a motion is written again. */
export const STEP_PX = 0.5;
/** ...or an opacity change this much. */
const STEP_OPACITY = 1 / 16;
/** When another motion writes in a frame anyway, one that has moved this far goes along. */
const EARLY_PX = 0.25;
/**
 * The shortest time between two writes of a popup or of the sleep marks, ms. They move many
 * pixels a second; more steps than this cost frames the eye does not need.
 */
const POPUP_STEP_MS = 1000 / 30;
const MARKS_STEP_MS = 1000 / 12;
/**
 * Asleep, every motion is written only on this grid of page time, ms: six steps a second, on
 * every fifth beat of the frame clock, so all of them change on the same frames.
 */
export const SLEEP_STEP_MS = 1000 / 6;
/** How far ahead a motion looks for its next write; it checks again after that, ms. */
const HORIZON_MS = 1000;

/** What the scene's motion reads from its engine: what sets the pace of the figure's motions. */
export interface PaceSource {
  readonly state: { readonly mood: Mood; readonly eyes: Eyes };
  habitShown(): Habit | null;
}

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

interface FloatingPopup {
  readonly el: HTMLElement;
  readonly kind: PopupKind;
  readonly drift: number;
  readonly start: number;
  /** The popup's own size in scene units, for its transform's shares of width and height. */
  readonly w: number;
  readonly h: number;
  readonly written: PopFrame;
  readonly next: PopFrame;
  writtenAt: number;
  dueAt: number;
}

interface Marks {
  el: Element | null;
  letters: HTMLElement[];
  start: number;
  written: MarkFrame[];
  dueAt: number;
}

export class SceneMotion implements FrameClient {
  private figure: FigureMotion | null = null;
  /** Device pixels per scene unit. */
  private pxPerUnit = 1;
  private channels: Channel[] = [];
  private readonly pace: PaceState = { mood: "calm", eyes: "open", habit: null };
  private popups: FloatingPopup[] = [];
  private readonly marks: Marks = { el: null, letters: [], start: 0, written: [], dueAt: 0 };
  private readonly scratch: PopFrame = blankFrame();
  private readonly markScratch: MarkFrame = { opacity: 0, x: 0, y: 0, scale: 0 };

  /**
   * `root` holds the scene's drawing and overlay; `clock` is the frame clock the motion runs
   * on, asked for a frame when something new must be drawn.
   */
  constructor(
    private readonly engine: PaceSource,
    private readonly root: () => Element | null,
    private readonly clock: { wakeAt(at: number): void },
    private readonly now: () => number,
  ) {}

  /**
   * The figure's motions and the scene's device pixels per unit; read at every render. Another
   * figure's motions replace the last one's outright: nothing of the old figure is kept.
   */
  setView(figure: FigureMotion, pxPerUnit: number): void {
    if (figure === this.figure && pxPerUnit === this.pxPerUnit) return;
    if (figure !== this.figure) this.channels = figure.motions.map(channel);
    this.figure = figure;
    this.pxPerUnit = pxPerUnit;
    for (const c of this.channels) c.dueAt = 0;
    this.clock.wakeAt(this.now());
  }

  /** Starts the float of a popup's element, drawn at its first moment at once. */
  addPopup(el: HTMLElement, popup: Popup): () => void {
    const start = this.now();
    const f: FloatingPopup = {
      el,
      kind: popup.kind,
      drift: popup.drift,
      start,
      w: el.offsetWidth,
      h: el.offsetHeight,
      written: blankFrame(),
      next: blankFrame(),
      writtenAt: start,
      dueAt: start,
    };
    popFrame(f.kind, f.drift, 0, f.written);
    writePopup(f, f.written);
    this.popups = [...this.popups, f];
    this.clock.wakeAt(start + POPUP_STEP_MS);
    return () => {
      this.popups = this.popups.filter((p) => p !== f);
    };
  }

  frame(now: number): number {
    let next = Infinity;
    const pace = this.pace;
    pace.mood = this.engine.state.mood;
    pace.eyes = this.engine.state.eyes;
    pace.habit = this.engine.habitShown();
    if (this.figure) {
      const px = this.figure.scale * this.pxPerUnit;
      // Due motions are written first; one that has moved a little goes along with them.
      let any = false;
      for (const c of this.channels) any = this.due(c, now, px) || any;
      for (const c of this.channels) {
        const early = any && now >= this.nextStepAt(c) && this.moved(c, now) * px >= EARLY_PX;
        if (c.dueAt <= now || early) this.write(c, now, px);
        next = Math.min(next, c.dueAt);
      }
    }
    for (const p of this.popups) next = Math.min(next, this.stepPopup(p, now));
    return Math.min(next, this.stepMarks(now));
  }

  /**
   * The first time at or after `t` a motion may next be written at the present pace: on the
   * sleep grid while asleep, else `t` itself.
   */
  private onGrid(t: number): number {
    if (this.pace.mood !== "asleep" || !Number.isFinite(t)) return t;
    return Math.ceil(t / SLEEP_STEP_MS) * SLEEP_STEP_MS;
  }

  // --- the figure's repeating motions -------------------------------------------------------

  /**
   * Takes up the channel's elements (again, if the renderer changed them) and its pace; true
   * when a write is due now, and then `dueAt` is now. A new element or a new pace is due at once.
   */
  private due(c: Channel, now: number, px: number): boolean {
    if (this.regather(c)) {
      c.written = NaN;
      c.resting = false;
      c.dueAt = 0;
    }
    if (c.els.length === 0) {
      c.dueAt = Infinity;
      return false;
    }
    const period = c.motion.periodMs(this.pace);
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
    if (now >= this.nextStepAt(c) && this.moved(c, now) * px >= STEP_PX) return true;
    this.reschedule(c, now, px);
    return false;
  }

  /** The earliest time the motion may be written again, by its limit of steps per cycle. */
  private nextStepAt(c: Channel): number {
    const steps = c.motion.stepsPerCycle;
    return steps && c.periodMs !== null && !Number.isNaN(c.written) ? c.writtenAt + c.periodMs / steps : -Infinity;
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

  /** How far the motion has come since it was last written, in the figure's units. */
  private moved(c: Channel, now: number): number {
    if (c.els.length === 0 || c.periodMs === null) return 0;
    if (Number.isNaN(c.written)) return Infinity;
    return c.motion.distance(c.written, c.phase.at(now, c.periodMs));
  }

  private write(c: Channel, now: number, px: number): void {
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
    this.reschedule(c, now, px);
  }

  /**
   * Looks ahead for the time the motion will have moved half a device pixel from its last
   * write, and may be written again.
   */
  private reschedule(c: Channel, now: number, px: number): void {
    const period = c.periodMs!;
    const written = c.written;
    const moved = nextCrossing(now, (t) => c.motion.distance(written, c.phase.at(t, period)) * px, STEP_PX, HORIZON_MS);
    c.dueAt = this.onGrid(Math.max(moved, this.nextStepAt(c)));
  }

  // --- popups ---------------------------------------------------------------------------------

  private stepPopup(p: FloatingPopup, now: number): number {
    if (now < p.dueAt) return p.dueAt;
    const ended = now - p.start >= POP_MS[p.kind];
    const f = popFrame(p.kind, p.drift, now - p.start, p.next);
    // The last frame is always written: the float holds it until the popup is removed.
    if (this.popupMoved(p, f) >= 1 || (ended && f.opacity !== p.written.opacity)) {
      writePopup(p, f);
      Object.assign(p.written, f);
      p.writtenAt = now;
    }
    p.dueAt = ended ? Infinity : this.popupDueAt(p, now);
    return p.dueAt;
  }

  /** How far the popup has come since it was last written, in steps (1 = due). */
  private popupMoved(p: FloatingPopup, f: PopFrame): number {
    const a = p.written;
    const size = Math.max(p.w, p.h) / 2;
    const units =
      Math.abs((f.xShare - a.xShare) * p.w + f.drift - a.drift) +
      Math.abs((f.yShare - a.yShare) * p.h) +
      Math.abs(f.scale - a.scale) * size +
      (Math.abs(f.rotate - a.rotate) * Math.PI * size) / 180;
    return Math.max((units * this.pxPerUnit) / STEP_PX, Math.abs(f.opacity - a.opacity) / STEP_OPACITY);
  }

  private popupDueAt(p: FloatingPopup, now: number): number {
    const end = p.start + POP_MS[p.kind];
    const due = nextCrossing(now, (t) => this.popupMoved(p, popFrame(p.kind, p.drift, t - p.start, this.scratch)), 1, end - now);
    return Math.max(due, p.writtenAt + POPUP_STEP_MS);
  }

  // --- sleep marks ----------------------------------------------------------------------------

  private stepMarks(now: number): number {
    const m = this.marks;
    if (m.el === null || !m.el.isConnected) {
      m.el = this.root()?.querySelector(".zzz") ?? null;
      if (m.el === null) return Infinity;
      // The marks restart each time they appear.
      m.letters = [...m.el.children] as HTMLElement[];
      m.written = m.letters.map(() => ({ opacity: -1, x: 0, y: 0, scale: 0 }));
      m.start = now;
      m.dueAt = now;
    }
    if (now < m.dueAt) return m.dueAt;
    m.letters.forEach((el, i) => {
      const f = markFrame(i, now - m.start, this.markScratch);
      if (this.markMoved(m.written[i]!, f) >= 1) {
        writeMark(el, f);
        Object.assign(m.written[i]!, f);
      }
    });
    const due = nextCrossing(now, (t) => this.marksMoved(t), 1, HORIZON_MS);
    m.dueAt = this.onGrid(Math.max(due, now + MARKS_STEP_MS));
    return m.dueAt;
  }

  /** The most any letter has come at time `t` since it was last written, in steps. */
  private marksMoved(t: number): number {
    const m = this.marks;
    let most = 0;
    for (let i = 0; i < m.letters.length; i++) {
      most = Math.max(most, this.markMoved(m.written[i]!, markFrame(i, t - m.start, this.markScratch)));
    }
    return most;
  }

  private markMoved(a: MarkFrame, f: MarkFrame): number {
    const units = Math.abs(f.x - a.x) + Math.abs(f.y - a.y) + Math.abs(f.scale - a.scale) * ZZZ_LETTER;
    return Math.max((units * this.pxPerUnit) / STEP_PX, Math.abs(f.opacity - a.opacity) / STEP_OPACITY);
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

function writePopup(p: FloatingPopup, f: PopFrame): void {
  const x = f.xShare * p.w + f.drift;
  const y = f.yShare * p.h;
  p.el.style.transform = `translate(${num(x, 2)}px, ${num(y, 2)}px) scale(${num(f.scale)}) rotate(${num(f.rotate, 2)}deg)`;
  p.el.style.opacity = num(f.opacity);
}

function writeMark(el: HTMLElement, f: MarkFrame): void {
  el.style.transform = `translate(${num(f.x, 2)}px, ${num(f.y, 2)}px) scale(${num(f.scale)})`;
  el.style.opacity = num(f.opacity);
}
